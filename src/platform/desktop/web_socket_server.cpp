/*
 * Accepts TCP connections, answers the HTTP upgrade and carries WebSocket frames, all on one
 * io_context whose handlers run while Poll or RunFor is called. A session is kept alive by its
 * pending handlers; once upgraded it also sits in the core's map, where Send and Close find it by
 * id. Reads form a chain, one message after another, while sends wait in a queue inside the
 * session. However a connection fails or closes, End reports it once. There are no locks, so calls
 * to the server belong on the thread that polls.
 */
#include "platform/desktop/web_socket_server.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/startup_error.h"

namespace platform {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

constexpr auto kUpgradeTimeout = std::chrono::seconds(30);

}  // namespace

class ServerSession;

// What the sessions share with their server; they hold it weakly, so a session never keeps a server alive.
struct ServerCore : std::enable_shared_from_this<ServerCore> {
    // Declared before the acceptor and the map, so it is built before them and destroyed after
    // them; their sockets need it.
    asio::io_context context{1};
    tcp::acceptor acceptor{context};
    std::string path;
    std::size_t maxFrameBytes = WebSocketServer::kDefaultMaxFrameBytes;
    WebSocketServer::Handlers handlers;
    // Counts up from 1, so 0 stays the id of a session whose upgrade is not finished.
    WebSocketServer::ConnectionId nextId = 1;
    std::map<WebSocketServer::ConnectionId, std::shared_ptr<ServerSession>> open;

    void Accept();
};

struct WebSocketServer::Impl : ServerCore {};

// One accepted connection, from the HTTP upgrade to the close.
class ServerSession : public std::enable_shared_from_this<ServerSession> {
public:
    ServerSession(tcp::socket socket, std::weak_ptr<ServerCore> server)
        : ws_(std::move(socket)), server_(std::move(server)) {}

    void Start() {
        // Limits the HTTP phase. When the time runs out the read fails, OnRequest returns, and the
        // session dies with its last handler.
        beast::get_lowest_layer(ws_).expires_after(kUpgradeTimeout);
        http::async_read(beast::get_lowest_layer(ws_), buffer_, request_,
                         [self = shared_from_this()](error_code ec, std::size_t) { self->OnRequest(ec); });
    }

    bool Send(std::span<const std::uint8_t> frame) {
        if (!open_ || closing_) return false;
        // The frame is copied, so the caller's bytes may go once this returns. Growing a deque at
        // its end leaves the front element in place, which the write in progress still reads from.
        outbox_.emplace_back(frame.begin(), frame.end());
        // The stream takes one write at a time. Of three frames sent in a row, the first starts
        // writing here and OnWritten starts the other two in turn.
        if (!writing_) WriteNext();
        return true;
    }

    void Close() {
        if (!open_ || closing_) return;
        closing_ = true;
        // The result is ignored because a failed close handshake ends the connection as well. A
        // pending read may notice the end first; End then ignores the second call.
        ws_.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code) { self->End(); });
    }

    // The server is going away.
    void Drop() {
        // Makes the handlers still pending return early, so no onClose comes from here. The map is
        // left alone, since the server's destructor is walking through it.
        open_ = false;
        error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    void OnRequest(error_code ec) {
        const auto server = server_.lock();
        if (ec || !server) return;
        const std::string_view target = request_.target();
        // Leaves the query out of the comparison: "/play?x=1" gives "/play". Without a '?', find
        // returns npos and substr keeps the whole target.
        const std::string_view path = target.substr(0, target.find('?'));
        if (!websocket::is_upgrade(request_) || (!server->path.empty() && path != server->path)) {
            // async_write keeps just a reference to the response, so the handler shares ownership
            // until the last byte is out.
            auto response =
                std::make_shared<http::response<http::string_body>>(http::status::not_found, request_.version());
            response->set(http::field::content_type, "text/plain");
            response->body() = "no WebSocket here\n";
            response->prepare_payload();
            response->keep_alive(false);
            http::async_write(beast::get_lowest_layer(ws_), *response,
                              [self = shared_from_this(), response](error_code, std::size_t) {
                                  error_code ignored;
                                  beast::get_lowest_layer(self->ws_).socket().shutdown(tcp::socket::shutdown_send,
                                                                                       ignored);
                              });
            return;
        }
        // The WebSocket stream has timeouts of its own, set on the next line. The deadline from
        // Start must go first, or it would cut off a healthy connection.
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.binary(true);
        ws_.read_message_max(server->maxFrameBytes);
        ws_.async_accept(request_, [self = shared_from_this()](error_code ec) { self->OnAccepted(ec); });
    }

    void OnAccepted(error_code ec) {
        const auto server = server_.lock();
        if (ec || !server) return;
        id_ = server->nextId++;
        // The session is marked open and entered in the map before onOpen runs, so that callback
        // can already Send to the new id.
        open_ = true;
        server->open.emplace(id_, shared_from_this());
        ReadNext();
        if (auto onOpen = server->handlers.onOpen) onOpen(id_);
    }

    void ReadNext() {
        ws_.async_read(buffer_, [self = shared_from_this()](error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(error_code ec) {
        if (!open_) return;
        if (ec) return End();
        const auto server = server_.lock();
        if (!server) return;
        const auto data = buffer_.cdata();
        if (auto onMessage = server->handlers.onMessage) {
            // The span points into buffer_ and is valid during the callback alone; the bytes are
            // dropped right after it.
            onMessage(id_, std::span(static_cast<const std::uint8_t*>(data.data()), data.size()));
        }
        buffer_.consume(buffer_.size());
        // The callback may have closed this connection, so the state is checked again before the
        // next read.
        if (open_ && !closing_) ReadNext();
    }

    void WriteNext() {
        writing_ = true;
        ws_.async_write(asio::buffer(outbox_.front()),
                        [self = shared_from_this()](error_code ec, std::size_t) { self->OnWritten(ec); });
    }

    void OnWritten(error_code ec) {
        writing_ = false;
        // End has emptied the queue by now, so pop_front must not be reached.
        if (!open_) return;
        if (ec) return End();
        outbox_.pop_front();
        // Frames still queued when Close was called are not sent.
        if (!outbox_.empty() && !closing_) WriteNext();
    }

    // Reports the end once and forgets the connection.
    void End() {
        if (!open_) return;
        open_ = false;
        outbox_.clear();
        error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        const auto server = server_.lock();
        if (!server) return;
        // The map gives up its hold on the session in the next line, while id_ is still needed for
        // onClose. Erasing first means that, inside onClose, the id is already unknown to Send and
        // no longer counted.
        const auto keepAlive = shared_from_this();
        server->open.erase(id_);
        if (auto onClose = server->handlers.onClose) onClose(id_);
    }

    websocket::stream<beast::tcp_stream> ws_;
    std::weak_ptr<ServerCore> server_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    std::deque<std::vector<std::uint8_t>> outbox_;
    WebSocketServer::ConnectionId id_ = 0;
    bool open_ = false;
    bool closing_ = false;
    bool writing_ = false;
};

void ServerCore::Accept() {
    // Holds the core weakly, as a pending accept would otherwise keep it alive for good. Needs a
    // shared_ptr to own the core already, so it cannot be called from the core's constructor.
    acceptor.async_accept([weak = weak_from_this()](error_code ec, tcp::socket socket) {
        const auto self = weak.lock();
        if (!self || !self->acceptor.is_open()) return;
        // The temporary pointer is gone after this line; the handler that Start registers keeps
        // the session alive.
        if (!ec) std::make_shared<ServerSession>(std::move(socket), self)->Start();
        self->Accept();
    });
}

WebSocketServer::WebSocketServer(const std::string& address, std::uint16_t port, std::string path, Handlers handlers,
                                 std::size_t maxFrameBytes)
    : impl_(std::make_shared<Impl>()) {
    impl_->path = std::move(path);
    impl_->maxFrameBytes = maxFrameBytes;
    impl_->handlers = std::move(handlers);
    const std::string where = address + " port " + std::to_string(port);
    error_code ec;
    const auto ip = asio::ip::make_address(address, ec);
    if (ec) throw StartupError("cannot listen on '" + address + "': not an IP address");
    const tcp::endpoint endpoint(ip, port);
    impl_->acceptor.open(endpoint.protocol(), ec);
    // Each step runs if the ones before it succeeded, so ec still holds the first failure when it
    // is reported below.
    if (!ec) impl_->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl_->acceptor.bind(endpoint, ec);
    if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) throw StartupError("cannot listen on " + where + ": " + ec.message());
    impl_->Accept();
}

WebSocketServer::~WebSocketServer() {
    error_code ignored;
    impl_->acceptor.close(ignored);
    for (auto& [id, session] : impl_->open) session->Drop();
    impl_->open.clear();
}

std::uint16_t WebSocketServer::Port() const {
    // Asks the socket rather than remembering the argument, so a server started with port 0
    // reports the port it was given.
    return impl_->acceptor.local_endpoint().port();
}

std::size_t WebSocketServer::ConnectionCount() const {
    return impl_->open.size();
}

bool WebSocketServer::Send(ConnectionId connection, std::span<const std::uint8_t> frame) {
    const auto found = impl_->open.find(connection);
    return found != impl_->open.end() && found->second->Send(frame);
}

void WebSocketServer::Close(ConnectionId connection) {
    const auto found = impl_->open.find(connection);
    if (found != impl_->open.end()) found->second->Close();
}

void WebSocketServer::Poll() {
    // A context that has run out of work stays stopped, and poll would then do nothing until it is
    // restarted.
    impl_->context.restart();
    impl_->context.poll();
}

void WebSocketServer::RunFor(std::chrono::milliseconds time) {
    impl_->context.restart();
    // The pending accept counts as work, so this lasts the full time even with no client
    // connected.
    impl_->context.run_for(time);
}

}  // namespace platform
