/*
 * Runs WebSocket client connections on one io_context that advances only inside Poll, so the
 * handlers are called on the polling thread. Connect starts a session and returns a handle;
 * lookup, TCP connect, handshake and reading then follow one another, each started from the
 * completion of the one before. A session reports its end at most once, through onError or
 * onClose, and finished_ guards that. Pending operations hold a shared_ptr to their session, so it
 * can outlive its handle, while the network keeps only weak pointers.
 */
#include "platform/desktop/desktop_network.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/settings.h"

namespace platform {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// Bounds the TCP connect only: name lookup runs before it is set, and the handshake has the
// WebSocket timeouts.
constexpr auto kConnectTimeout = std::chrono::seconds(30);
// The largest incoming message, 16,777,216 bytes; a longer one ends the read with an error and so
// the connection.
constexpr std::size_t kMaxFrameBytes = 16 * 1024 * 1024;

struct Address {
    std::string host;        // as it goes to name lookup: no brackets
    std::string port;        // decimal
    std::string hostHeader;  // as the URL gave it, e.g. "[::1]:8080"
    std::string target;      // path and query, at least "/"
};

// "ws://host[:port][/path]"; the reason in `error` when it is not one.
std::optional<Address> ParseUrl(const std::string& url, std::string& error) {
    constexpr std::string_view kScheme = "ws://";
    if (url.rfind(kScheme, 0) != 0) {
        error = url.rfind("wss://", 0) == 0 ? "secure WebSocket URLs are not supported" : "not a ws:// URL";
        return std::nullopt;
    }
    const std::string rest = url.substr(kScheme.size());
    const std::size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    Address address;
    address.target = slash == std::string::npos ? "/" : rest.substr(slash);
    address.hostHeader = authority;

    if (authority.empty()) {
        error = "no host in '" + url + "'";
        return std::nullopt;
    }
    std::string host = authority;
    std::string port = "80";
    const std::size_t colon = authority.rfind(':');
    // A colon inside brackets belongs to an IPv6 address, so a bracketed host has a port only when
    // ']' stands right before the last colon. "[::1]:8080" gives "[::1]" and "8080"; in "[::1]"
    // the last colon follows another colon, so nothing is split off and the port stays 80.
    if (colon != std::string::npos && (authority.front() != '[' || (colon > 0 && authority[colon - 1] == ']'))) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    // The order matters, because stoi throws on text without digits and on numbers too large for
    // int. At most five digits reach it, and 99999 then fails the range.
    const bool portOk = !port.empty() && port.size() <= 5 &&
                        std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                        std::stoi(port) >= 1 && std::stoi(port) <= 65535;
    if (!IsValidHost(host) || !portOk) {
        error = "not a host and port: '" + authority + "'";
        return std::nullopt;
    }
    if (host.front() == '[') host = host.substr(1, host.size() - 2);
    address.host = host;
    address.port = port;
    return address;
}

}  // namespace

// One connection. It lives as long as its handle or an operation in flight needs it.
class ClientSession : public std::enable_shared_from_this<ClientSession> {
public:
    ClientSession(asio::io_context& context, std::string url, WebSocketHandlers handlers)
        : context_(context), url_(std::move(url)), handlers_(std::move(handlers)) {
        io_.emplace(context);
    }

    void Start() {
        std::string error;
        const auto address = ParseUrl(url_, error);
        if (!address) {
            // Posted rather than called, so the error comes from Poll, after Connect has returned
            // the handle.
            asio::post(context_, [self = shared_from_this(), error] { self->Fail(error); });
            return;
        }
        hostHeader_ = address->hostHeader;
        target_ = address->target;
        io_->resolver.async_resolve(address->host, address->port,
                                    [self = shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                                        self->OnResolved(ec, std::move(results));
                                    });
    }

    WebSocket::State GetState() const { return state_; }
    const std::string& Url() const { return url_; }

    // Copies the frame into the queue, since the write outlasts the call. True means queued, not
    // delivered.
    bool Send(std::span<const std::uint8_t> frame) {
        if (state_ != WebSocket::State::Open) return false;
        outbox_.emplace_back(frame.begin(), frame.end());
        if (!writing_) WriteNext();
        return true;
    }

    // While connecting there is no closing handshake to do, so the I/O is stopped at once and
    // onClose is left to Poll. When open, the closing handshake runs first, and frames queued
    // behind the one being written are not sent. In other states this does nothing.
    void Close() {
        if (state_ == WebSocket::State::Connecting) {
            state_ = WebSocket::State::Closing;
            StopIo();
            asio::post(context_, [self = shared_from_this()] { self->Finish(); });
        } else if (state_ == WebSocket::State::Open) {
            state_ = WebSocket::State::Closing;
            io_->ws.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) {
                self->StopIo();
                self->Finish();
            });
        }
    }

    // The handle is gone: nothing more is reported, and the connection is let go.
    void Abandon() {
        handlers_ = {};
        finished_ = true;
        if (state_ == WebSocket::State::Open && io_) {
            io_->ws.async_close(websocket::close_code::going_away,
                                [self = shared_from_this()](error_code) { self->StopIo(); });
        } else {
            StopIo();
        }
        state_ = WebSocket::State::Closed;
    }

    // The network is going away: drop the sockets while their context still exists.
    void Orphan() {
        handlers_ = {};
        finished_ = true;
        state_ = WebSocket::State::Closed;
        // The resolver and the stream refer to the context, so they must go before it. The session
        // may live on in a handle that outlasts the network; Send and Close then stop at the
        // Closed state.
        io_.reset();
    }

private:
    struct Io {
        explicit Io(asio::io_context& context) : resolver(context), ws(context) {}
        tcp::resolver resolver;
        websocket::stream<beast::tcp_stream> ws;
    };

    // Still connecting, and not given up on.
    bool Connecting() const { return !finished_ && io_ && state_ == WebSocket::State::Connecting; }

    void OnResolved(error_code ec, tcp::resolver::results_type results) {
        // A completion can already be queued when Close, Abandon or Orphan runs, so each
        // connecting step checks again before it touches io_.
        if (!Connecting()) return;
        if (ec) return Fail("cannot find '" + hostHeader_ + "': " + ec.message());
        beast::get_lowest_layer(io_->ws).expires_after(kConnectTimeout);
        beast::get_lowest_layer(io_->ws).async_connect(
            results, [self = shared_from_this()](error_code ec, const tcp::endpoint&) { self->OnConnected(ec); });
    }

    void OnConnected(error_code ec) {
        if (!Connecting()) return;
        if (ec) return Fail("cannot connect to '" + hostHeader_ + "': " + ec.message());
        // The stream's own timer has to be off before the WebSocket timeouts take over, or the
        // connect limit would go on running under the open connection.
        beast::get_lowest_layer(io_->ws).expires_never();
        io_->ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        io_->ws.binary(true);
        io_->ws.read_message_max(kMaxFrameBytes);
        io_->ws.async_handshake(hostHeader_, target_,
                                [self = shared_from_this()](error_code ec) { self->OnHandshake(ec); });
    }

    void OnHandshake(error_code ec) {
        if (!Connecting()) return;
        if (ec) return Fail("no WebSocket at '" + url_ + "': " + ec.message());
        state_ = WebSocket::State::Open;
        // The first read starts before onOpen, because that callback may close the connection or
        // drop the handle, after which no read should begin.
        ReadNext();
        // The handler is copied before the call: if it destroys the handle, Abandon clears
        // handlers_ while the copy is still running. The other callbacks do the same.
        if (auto onOpen = handlers_.onOpen) onOpen();
    }

    void ReadNext() {
        io_->ws.async_read(buffer_, [self = shared_from_this()](error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
        if (finished_ || !io_) return;
        if (ec == websocket::error::closed) {
            StopIo();
            return Finish();
        }
        if (ec) {
            // Our own close ends the read; the close reports.
            if (state_ == WebSocket::State::Closing) return;
            return Fail("connection to '" + url_ + "' lost: " + ec.message());
        }
        const auto data = buffer_.cdata();
        if (auto onMessage = handlers_.onMessage) {
            // The span points into buffer_ and holds only during the callback, as the bytes are
            // consumed right after it.
            onMessage(std::span(static_cast<const std::uint8_t*>(data.data()), data.size()));
        }
        buffer_.consume(buffer_.size());
        // The callback may have closed or dropped the connection, so the state is tested again.
        if (!finished_ && io_ && state_ == WebSocket::State::Open) ReadNext();
    }

    // A stream takes one write at a time, which writing_ guards. The operation reads from the
    // front frame's own memory, so OnWritten pops it only after the write; a deque does not move
    // it when Send adds more behind it.
    void WriteNext() {
        writing_ = true;
        io_->ws.async_write(asio::buffer(outbox_.front()),
                            [self = shared_from_this()](error_code ec, std::size_t) { self->OnWritten(ec); });
    }

    void OnWritten(error_code ec) {
        writing_ = false;
        if (finished_ || !io_) return;
        if (ec) {
            if (state_ == WebSocket::State::Open) Fail("cannot send to '" + url_ + "': " + ec.message());
            return;
        }
        outbox_.pop_front();
        if (!outbox_.empty() && state_ == WebSocket::State::Open) WriteNext();
    }

    // Pending operations complete with an error after this; their handlers still run and let go of
    // the session.
    void StopIo() {
        if (!io_) return;
        io_->resolver.cancel();
        error_code ignored;
        beast::get_lowest_layer(io_->ws).socket().close(ignored);
    }

    // State and queue are settled before the callback, so a handler that asks sees Closed, and one
    // that drops the handle changes nothing more.
    void Fail(const std::string& message) {
        if (finished_) return;
        finished_ = true;
        state_ = WebSocket::State::Closed;
        StopIo();
        outbox_.clear();
        if (auto onError = handlers_.onError) onError(message);
    }

    void Finish() {
        if (finished_) return;
        finished_ = true;
        state_ = WebSocket::State::Closed;
        outbox_.clear();
        if (auto onClose = handlers_.onClose) onClose();
    }

    asio::io_context& context_;
    std::string url_;
    WebSocketHandlers handlers_;
    std::optional<Io> io_;
    std::string hostHeader_;
    std::string target_;
    beast::flat_buffer buffer_;
    std::deque<std::vector<std::uint8_t>> outbox_;
    bool writing_ = false;
    bool finished_ = false;  // the one closing callback has been made, or nothing more is to be reported
    WebSocket::State state_ = WebSocket::State::Connecting;
};

namespace {

class DesktopWebSocket : public WebSocket {
public:
    explicit DesktopWebSocket(std::shared_ptr<ClientSession> session) : session_(std::move(session)) {}
    ~DesktopWebSocket() override { session_->Abandon(); }

    State GetState() const override { return session_->GetState(); }
    const std::string& Url() const override { return session_->Url(); }
    bool Send(std::span<const std::uint8_t> frame) override { return session_->Send(frame); }
    void Close() override { session_->Close(); }

private:
    std::shared_ptr<ClientSession> session_;
};

}  // namespace

struct DesktopNetwork::Impl {
    asio::io_context context{1};
    // Weak, so that an ended session can go; Connect sweeps out the expired ones.
    std::vector<std::weak_ptr<ClientSession>> sessions;
};

DesktopNetwork::DesktopNetwork() : impl_(std::make_unique<Impl>()) {}

DesktopNetwork::~DesktopNetwork() {
    for (const auto& weak : impl_->sessions) {
        if (const auto session = weak.lock()) session->Orphan();
    }
}

std::unique_ptr<WebSocket> DesktopNetwork::Connect(const std::string& url, WebSocketHandlers handlers) {
    std::erase_if(impl_->sessions, [](const std::weak_ptr<ClientSession>& weak) { return weak.expired(); });
    auto session = std::make_shared<ClientSession>(impl_->context, url, std::move(handlers));
    impl_->sessions.push_back(session);
    session->Start();
    return std::make_unique<DesktopWebSocket>(std::move(session));
}

void DesktopNetwork::Poll() {
    // A context that runs out of work is stopped, and poll would then return without running
    // anything until it is restarted.
    impl_->context.restart();
    impl_->context.poll();
}

}  // namespace platform
