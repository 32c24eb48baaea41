/*
 * Checks that LocalRemoteConfig, given a file path or an HTTP address, fetches a JSON document and
 * either yields an entry as text or reports why it could not. FetchFrom takes each case through
 * the same order: start the fetch, pump until the callback runs, note the info, activate, then
 * read. LoopbackServer plays the web side from its own thread, so no outside network is needed.
 * One test expects the same value from both kinds of source, the other expects a telling error
 * message from each bad one.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/analytics/LocalRemoteConfig.h"

using namespace pantrova;

namespace {

// A tiny HTTP server on 127.0.0.1: "/configs" answers the document, anything else 404.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string body) : body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, and getsockname then reads back which one, so
        // parallel runs do not fight over a fixed number.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 4);
        // Started last, when the socket already listens: a client that connects before the thread
        // reaches accept waits in the backlog.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Set before the shutdown, which wakes an accept blocked in Serve; without that wake-up
        // the join below could wait forever.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void Serve() {
        while (!stop_) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buf[1024];
            // A request may arrive in pieces, so bytes are gathered until the blank line that ends
            // an HTTP header. A closed or failed connection ends the wait early.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            // The space after the path is part of the match, so "/configs2" gets a 404 too.
            bool found = request.rfind("GET /configs ", 0) == 0;
            std::string body = found ? body_ : "not here";
            std::string answer =
                std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
            ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct Fetched {
    bool answered = false;
    // Neither test expects Canceled, so a callback that did not run cannot pass for a result.
    FetchCompletion completion = FetchCompletion::Canceled;
    FetchInfo info;
    std::string configs;
};

// Fetches and pumps the answer as the game loop would, with a time cap.
Fetched FetchFrom(const std::string& source) {
    LocalRemoteConfig remote(source);
    Fetched f;
    remote.Fetch(0.f, [&](FetchCompletion c) {
        f.answered = true;
        f.completion = c;
    });
    // Checked before the first Pump: even a source that cannot be read must not settle inside
    // Fetch itself.
    EXPECT_EQ(remote.Info().status, LastFetchStatus::Pending);
    // The cap turns a missing answer into a failed assertion instead of a hang.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!f.answered && std::chrono::steady_clock::now() < until) {
        remote.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    f.info = remote.Info();
    remote.Activate();
    f.configs = remote.GetString("configs");
    return f;
}

}  // namespace

TEST(RemoteConfig, ReadsTheRecordFromAFileOrAWebAddress) {
    // The value of "configs" is itself JSON packed in a string, so reading it must strip one level
    // of escaping. The nested object beside it must not disturb the read.
    const std::string document =
        R"({"configs": "{\"versions\": 4, \"countAds\": 2}", "other": {"nested": true}})";
    LoopbackServer server(document);
    const std::string sources[] = {std::string(PANTROVA_TEST_FIXTURES) + "/services/remote_configs.json",
                                   server.Url("/configs")};
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        Fetched f = FetchFrom(source);
        ASSERT_TRUE(f.answered);
        EXPECT_EQ(f.completion, FetchCompletion::Completed);
        EXPECT_EQ(f.info.status, LastFetchStatus::Success);
        EXPECT_EQ(f.configs, R"({"versions": 4, "countAds": 2})");
    }
}

TEST(RemoteConfig, AnUnreadableSourceIsAFailureThatSaysWhy) {
    LoopbackServer server("{}");
    auto folder = std::filesystem::temp_directory_path() / "pantrova-remote-config-test";
    std::filesystem::create_directories(folder);
    // This one stops in the middle of a value, while list.json is valid JSON with the wrong root
    // type. Each temporary stream closes at its semicolon, so the bytes are written before any
    // fetch.
    std::ofstream(folder / "broken.json") << R"({"configs": )";
    std::ofstream(folder / "list.json") << R"(["configs"])";
    struct Case {
        std::string source;
        const char* says;
    };
    const Case cases[] = {
        {server.Url("/missing"), "HTTP 404"},
        {(folder / "absent.json").string(), "cannot open the file"},
        {(folder / "broken.json").string(), "broken.json"},
        {(folder / "list.json").string(), "expected an object"},
        {"", "no remote configuration source"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Fetched f = FetchFrom(c.source);
        ASSERT_TRUE(f.answered);
        EXPECT_EQ(f.completion, FetchCompletion::Faulted);
        EXPECT_EQ(f.info.status, LastFetchStatus::Failure);
        EXPECT_EQ(f.info.reason, FetchFailureReason::Error);
        EXPECT_NE(f.info.message.find(c.says), std::string::npos) << f.info.message;
        EXPECT_TRUE(f.configs.empty());
    }
    std::filesystem::remove_all(folder);
}
