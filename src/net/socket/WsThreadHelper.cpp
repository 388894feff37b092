/*
 * Runs one websocket with libwebsockets on a worker thread. run waits for a turn to connect, then
 * serve creates a context, connects and keeps calling lws_service, whose callbacks arrive in
 * onEvent on that same thread. Two queues under mutex_ link it with the main thread: toSocket_
 * holds messages to write, toMainThread_ the news that takeNews fetches. After queuing or changing
 * the state, the main thread calls wake to interrupt the service loop. run ends by queuing Closed
 * and signalling ended_, which finish waits for.
 */
#include "net/socket/WsThreadHelper.h"

#include "net/http/CaBundle.h"

#include <libwebsockets.h>
#include <openssl/ssl.h>

#include <thread>
#include <utility>

namespace networkex {
namespace {

using State = WebSocket::State;

constexpr std::size_t kReceiveBufferBytes = 0x1e000;
constexpr std::size_t kFragmentBytes = 4096;
/// The library would otherwise size its tables for every descriptor that the process may open.
constexpr unsigned kMaxDescriptors = 8;
constexpr int kLatestVersion = -1;

// The empty entry marks the end of the list for the library.
const lws_extension kExtensions[] = {
    {"permessage-deflate", lws_extension_callback_pm_deflate, "permessage-deflate; client_max_window_bits"}, {}};

/// Creating a context resets a global of the library on which any TLS handshake under way depends, so websockets
/// connect in turns.
std::mutex connectingTurn;
constexpr std::chrono::milliseconds kTurnPoll{5};

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// Trusts the CA bundle and nothing else. It is ours because the library leaks its own when two websockets overlap.
TlsContext createTlsContext()
{
    TlsContext tls(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    if (tls) {
        // With peer verification on, the handshake fails for a certificate that does not lead back
        // to the bundle.
        SSL_CTX_set_verify(tls.get(), SSL_VERIFY_PEER, nullptr);
        SSL_CTX_load_verify_file(tls.get(), caBundlePath().c_str());
    }
    return tls;
}

lws_context* createContext(const lws_protocols* protocols, SSL_CTX* tls, void* owner)
{
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = protocols;
    info.extensions = kExtensions;
    info.gid = info.uid = -1;
    info.user = owner;
    info.fd_limit_per_thread = kMaxDescriptors;
    info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    info.provided_client_ssl_ctx = tls;
    // Keeps the library from picking a proxy up from the environment.
    info.http_proxy_address = "";
    return lws_create_context(&info);
}

} // namespace

WsThreadHelper::WsThreadHelper(SocketUrl url, std::vector<std::string> protocols)
    : url_(std::move(url)), protocols_(std::move(protocols))
{
}

std::shared_ptr<WsThreadHelper> WsThreadHelper::start(SocketUrl url, std::vector<std::string> protocols)
{
    [[maybe_unused]] static const bool silenced = (lws_set_log_level(0, nullptr), true);

    auto helper = std::make_shared<WsThreadHelper>(std::move(url), std::move(protocols));
    // Held weakly, so that the shutdown hook does not keep a finished helper alive.
    eng::Workers::onShutDown([weak = std::weak_ptr(helper)] {
        if (const auto alive = weak.lock())
            alive->wake();
    });
    // The thread's own reference keeps the helper until run returns, even if the websocket is
    // destroyed earlier.
    eng::Workers::startService([helper] { helper->run(); });
    return helper;
}

void WsThreadHelper::sendToSocket(WsMessage message)
{
    {
        // The block ends before wake, which locks the same mutex.
        const std::lock_guard lock(mutex_);
        toSocket_.push_back(std::move(message));
        ++sentCount_;
    }
    wake();
}

std::optional<WsMessage> WsThreadHelper::takeNews()
{
    const std::lock_guard lock(mutex_);
    if (toMainThread_.empty())
        return std::nullopt;
    WsMessage news = std::move(toMainThread_.front());
    toMainThread_.pop_front();
    return news;
}

void WsThreadHelper::finish(std::chrono::milliseconds flushLimit)
{
    const auto hasEnded = [this] { return state_ == State::Closed; };
    State open = State::Open;
    // Changes only an open socket. In the Closing state onWritable empties the queue and then
    // closes the connection; a socket still connecting keeps its state and is stopped by quit_
    // below.
    state_.compare_exchange_strong(open, State::Closing);
    wake();

    std::unique_lock lock(mutex_);
    if (!ended_.wait_for(lock, flushLimit, hasEnded)) {
        quit_ = true;
        // Cancels directly and not through wake, because mutex_ is already held here.
        if (context_)
            lws_cancel_service(context_);
        // This wait has no limit: the caller may go on only when the thread has left its service
        // loop.
        ended_.wait(lock, hasEnded);
    }
    // Drops undelivered news, the Closed item included, as the websocket tells its delegate of the
    // close itself.
    toMainThread_.clear();
}

WebSocket::Traffic WsThreadHelper::traffic() const
{
    const std::lock_guard lock(mutex_);
    return {state_ == State::Open, sentCount_, receivedCount_, toMainThread_.size()};
}

void WsThreadHelper::wake()
{
    const std::lock_guard lock(mutex_);
    if (context_)
        lws_cancel_service(context_);
}

void WsThreadHelper::run()
{
    turn_ = std::unique_lock(connectingTurn, std::defer_lock);
    // Polls where a plain lock would block, so that a websocket told to stop does not first wait
    // for another's handshake.
    while (!mustStop() && !turn_.try_lock())
        std::this_thread::sleep_for(kTurnPoll);
    if (turn_)
        serve();
    // Gives the turn back if the connection never opened; otherwise onEstablished has already done
    // so.
    turn_ = {};

    const std::lock_guard lock(mutex_);
    // Still set only if the socket never opened, so a failed attempt reports Error and then
    // Closed. Both are queued under one lock with the state change, so the main thread cannot see
    // one without the other.
    if (connecting_)
        toMainThread_.push_back({WsMessage::Kind::Error});
    toMainThread_.push_back({WsMessage::Kind::Closed});
    state_ = State::Closed;
    connecting_.reset();
    ended_.notify_all();
}

void WsThreadHelper::serve()
{
    // The extra entry stays zeroed and ends the table for the library.
    std::vector<lws_protocols> table(protocols_.size() + 1);
    for (std::size_t i = 0; i < protocols_.size(); ++i) {
        table[i].name = protocols_[i].c_str();
        table[i].rx_buffer_size = kReceiveBufferBytes;
        table[i].callback = [](lws* connection, lws_callback_reasons reason, void*, void* bytes, std::size_t length) {
            auto* self = static_cast<WsThreadHelper*>(lws_context_user(lws_get_context(connection)));
            // Only for received data does the view cover the bytes; for other reasons it is left
            // empty.
            const std::size_t size = reason == LWS_CALLBACK_CLIENT_RECEIVE ? length : 0;
            return self->onEvent(connection, reason, {static_cast<const char*>(bytes), size}) ? 0 : -1;
        };
    }
    // Declared before the context, as is the table, because the context uses both until it is
    // destroyed below.
    const TlsContext tls = createTlsContext();
    lws_context* context = tls ? createContext(table.data(), tls.get(), this) : nullptr;
    if (!context)
        return;

    const auto publish = [this](lws_context* reachable) {
        const std::lock_guard lock(mutex_);
        context_ = reachable;
    };
    publish(context);
    bool running = connect(context);
    while (running && !mustStop())
        running = lws_service(context, 0) >= 0;
    // Withdrawn under the lock before the context is destroyed, so that wake and finish find
    // either a live context or null. Callbacks during the destruction may call wake too, which
    // then does nothing.
    publish(nullptr);
    lws_context_destroy(context);
}

bool WsThreadHelper::connect(lws_context* context)
{
    const std::string target = url_.path + url_.query;
    std::string offered;
    // Protocols a and b become "a, b", in order of preference.
    for (const auto& protocol : protocols_)
        offered += (offered.empty() ? "" : ", ") + protocol;

    lws_client_connect_info info{};
    info.context = context;
    info.address = info.host = info.origin = url_.host.c_str();
    info.port = url_.port;
    info.path = target.c_str();
    info.ssl_connection = url_.usesTls() ? LCCSCF_USE_SSL : 0;
    info.alpn = "http/1.1";
    info.protocol = offered.c_str();
    info.ietf_version_or_minus_one = kLatestVersion;
    return lws_client_connect_via_info(&info) != nullptr;
}

/// False closes the connection.
bool WsThreadHelper::onEvent(lws* connection, int reason, std::string_view bytes)
{
    switch (reason) {
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
        onEstablished(connection);
        break;
    case LWS_CALLBACK_CLIENT_RECEIVE:
        onData(connection, bytes);
        break;
    case LWS_CALLBACK_CLIENT_WRITEABLE:
        return onWritable(connection);
    case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
        // This is where a wake arrives. The main thread may only cancel the service call, so the
        // request to write is made here, on the thread that owns the connection.
        if (connection_)
            lws_callback_on_writable(connection_);
        break;
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
    case LWS_CALLBACK_CLIENT_CLOSED:
    case LWS_CALLBACK_WSI_DESTROY:
        connection_ = nullptr;
        quit_ = true;
        // The library may go back to sleep before it returns to our loop.
        wake();
        break;
    }
    return true;
}

void WsThreadHelper::onEstablished(lws* connection)
{
    // The TLS handshake is over, so the next websocket may create its context.
    turn_ = {};
    connection_ = connection;
    // Set before the news is queued, so that a send made from the delegate's onOpen finds the
    // socket open and is not dropped.
    state_ = State::Open;
    tellMainThread({WsMessage::Kind::Opened});
    connecting_.reset();
}

void WsThreadHelper::onData(lws* connection, std::string_view bytes)
{
    incoming_ += bytes;
    // A message can arrive in several pieces. It is complete when the frame has no payload left
    // and is the final fragment; the exchange then empties the buffer for the next message.
    if (lws_remaining_packet_payload(connection) == 0 && lws_is_final_fragment(connection))
        tellMainThread({WsMessage::Kind::Received, std::exchange(incoming_, {}), lws_frame_is_binary(connection) != 0});
}

bool WsThreadHelper::onWritable(lws* connection)
{
    std::unique_lock lock(mutex_);
    if (toSocket_.empty()) {
        // With nothing queued an open socket just stays idle, while a closing one has now flushed
        // everything and ends with a normal close status.
        if (state_ != State::Closing)
            return true;
        lws_close_reason(connection, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
        return false;
    }

    // One fragment goes out per call. A message of 10000 bytes is sent as 4096, 4096 and 1808,
    // with bytesWritten_ at 0, 4096 and 8192; the first is flagged as the start and the third as
    // the end. An empty message is a single frame that is both.
    const WsMessage& message = toSocket_.front();
    // The library writes the frame's header into the room in front of the payload.
    std::string frame = std::string(LWS_PRE, '\0') + message.data.substr(bytesWritten_, kFragmentBytes);
    const std::size_t length = frame.size() - LWS_PRE;
    const bool isLast = bytesWritten_ + length == message.data.size();
    const int flags = lws_write_ws_flags(
        message.kind == WsMessage::Kind::SendBinary ? LWS_WRITE_BINARY : LWS_WRITE_TEXT, bytesWritten_ == 0, isLast);
    bytesWritten_ = isLast ? 0 : bytesWritten_ + length;
    // Ends the life of the message reference, so the flags had to be worked out before.
    if (isLast)
        toSocket_.pop_front();
    // The fragment is a copy, so the main thread can queue more during the write.
    lock.unlock();

    auto* payload = reinterpret_cast<unsigned char*>(frame.data()) + LWS_PRE;
    if (lws_write(connection, payload, length, static_cast<lws_write_protocol>(flags)) < 0)
        return false;
    // Asked for even after the last fragment, because the next call either starts another message
    // or, when closing, finds the queue empty and closes.
    lws_callback_on_writable(connection);
    return true;
}

void WsThreadHelper::tellMainThread(WsMessage news)
{
    const std::lock_guard lock(mutex_);
    // Adds one for a received message and zero for other news; the kind is read before the item is
    // moved away.
    receivedCount_ += news.kind == WsMessage::Kind::Received;
    toMainThread_.push_back(std::move(news));
}

} // namespace networkex
