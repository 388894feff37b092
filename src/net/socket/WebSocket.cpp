/*
 * Gives the main thread its view of a websocket whose network work a helper does on another
 * thread. init starts the helper and a repeating timer, and update turns one item of the helper's
 * news into one delegate call. Before the delegate hears onClose, the timer is stopped and the
 * helper has ended, so no more news can follow.
 */
#include "net/socket/WebSocket.h"

#include "net/socket/WsThreadHelper.h"

#include <chrono>
#include <utility>

namespace networkex {
namespace {

constexpr std::chrono::seconds kFlushLimit{1};
constexpr float kEveryFrame = 0;

std::weak_ptr<WsThreadHelper>& newestHelper()
{
    // Weak, so that asking for the counts does not keep a finished helper alive.
    static std::weak_ptr<WsThreadHelper> helper;
    return helper;
}

} // namespace

WebSocket::Traffic WebSocket::newestTraffic()
{
    const auto helper = newestHelper().lock();
    return helper ? helper->traffic() : Traffic{};
}

WebSocket::~WebSocket()
{
    if (helper_)
        helper_->finish({});
}

bool WebSocket::init(Delegate& delegate, const std::string& url, const std::vector<std::string>& protocols)
{
    delegate_ = &delegate;
    helper_ = WsThreadHelper::start(SocketUrl::split(url),
                                    protocols.empty() ? std::vector<std::string>{"default-protocol"} : protocols);
    newestHelper() = helper_;
    delivery_.repeat(kEveryFrame, [this](float) { update(); });
    return true;
}

void WebSocket::send(const std::string& text)
{
    if (getReadyState() == State::Open)
        helper_->sendToSocket({WsMessage::Kind::SendText, text});
}

void WebSocket::close()
{
    delivery_.stop();
    const State state = getReadyState();
    if (state == State::Closing || state == State::Closed)
        return;
    // Only an open socket gets time to flush: send drops messages in other states, so there is
    // nothing to write while connecting.
    helper_->finish(state == State::Open ? kFlushLimit : std::chrono::seconds());
    delegate_->onClose(this);
}

WebSocket::State WebSocket::getReadyState() const
{
    return helper_ ? helper_->state() : State::Closed;
}

void WebSocket::update()
{
    std::optional<WsMessage> news = helper_->takeNews();
    if (!news)
        return;
    // A delegate call may destroy this websocket, so nothing here touches a member after one, and
    // further news waits for the next round.
    switch (news->kind) {
    case WsMessage::Kind::Opened:
        return delegate_->onOpen(this);
    case WsMessage::Kind::Received:
        return delegate_->onMessage(this, {std::move(news->data), news->isBinary});
    case WsMessage::Kind::Error:
        return delegate_->onError(this, ErrorCode::ConnectionFailure);
    case WsMessage::Kind::Closed:
        delivery_.stop();
        // Returns without a wait, because the helper sets its state to Closed under the same lock
        // with which it queued this item.
        helper_->finish({});
        return delegate_->onClose(this);
    case WsMessage::Kind::SendText:
    case WsMessage::Kind::SendBinary:
        return;
    }
}

} // namespace networkex
