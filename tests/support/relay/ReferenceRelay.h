// A co-op relay on the reference socket.io 0.9 server (tests/net/peer/relay.js), in a process of its own.
#pragma once

#include "server/coop/RelayTraffic.h"

#include <Poco/Net/Context.h>
#include <Poco/Pipe.h>
#include <Poco/PipeStream.h>
#include <Poco/Process.h>

#include <optional>
#include <string>

class ReferenceRelay {
public:
    /// Serves with the key and certificate of `tls`, which it writes to `pemFile`.
    ReferenceRelay(Poco::Net::Context::Ptr tls, const std::string& pemFile);
    ~ReferenceRelay() { stop(); }

    /// "127.0.0.1:port"
    const std::string& host() const { return host_; }
    /// Of the player's newest socket. This relay holds nothing back.
    server::RelayTraffic traffic(int uid);
    void stop();

private:
    Poco::Pipe input_;
    Poco::Pipe output_;
    Poco::PipeInputStream printed_{output_};
    std::optional<Poco::ProcessHandle> process_;
    std::string host_;
};
