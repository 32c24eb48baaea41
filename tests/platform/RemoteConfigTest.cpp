/*
 * Checks how LocalRemoteConfig fetches its record from a file or a web address, and how it fails.
 * Fetch only starts the work; the callback runs from Pump, so the tests pump in a loop as a game
 * would, with a deadline. Web sources are served by a small server on the loopback address with
 * its own thread, so no outside network is needed. The file tests build a data folder of good and
 * refused sources and compare the reason given for each.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "platform/analytics/LocalRemoteConfig.h"

using namespace pantrova;

namespace {

// A tiny HTTP server on 127.0.0.1: "/configs" answers the document, anything else 404. One
// made with `answer` false reads the request and then says nothing until it goes.
class LoopbackServer {
public:
    // The order matters: the port is known and the socket is listening before the thread starts,
    // so a client may connect as soon as the constructor returns.
    explicit LoopbackServer(std::string body, bool answer = true) : body_(std::move(body)), answer_(answer) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, so parallel runs do not collide; getsockname
        // then tells which it was.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::listen(fd_, 4);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Set before the shutdown that wakes accept, so the thread finds the flag raised and
        // leaves, and join can return. A server that stays silent watches the same flag.
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Waits (at most 30 s) until a request has come in.
    bool WaitForRequest() {
        for (int i = 0; i < 3000 && !requested_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return requested_;
    }

private:
    // Runs on the server's thread and handles one client at a time, until the socket is shut down.
    void Serve() {
        while (!stop_) {
            int client = ::accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buf[1024];
            // A request may arrive in several pieces, so it is gathered until the blank line that
            // ends the headers; a client that hangs up ends the loop as well.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(client, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            requested_ = true;
            if (!answer_) {
                while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                ::close(client);
                return;
            }
            // A prefix test: rfind from position 0 can match only at the start. The space after
            // the path keeps longer paths such as /configs2 from matching.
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
    bool answer_;
    // Written by the server thread and read by the test, hence atomic, as is stop_ in the other
    // direction.
    std::atomic<bool> requested_{false};
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The outcome of one fetch. Canceled is a result no test here expects, so it cannot pass for an
// answer that came.
struct Fetched {
    bool answered = false;
    FetchCompletion completion = FetchCompletion::Canceled;
    FetchInfo info;
    std::string configs;
};

// Fetches and pumps the answer as the game loop would, with a time cap.
Fetched FetchFrom(const std::string& source, const std::filesystem::path& folder = PANTROVA_TEST_FIXTURES) {
    LocalRemoteConfig remote(source, {folder});
    Fetched f;
    remote.Fetch(0.f, [&](FetchCompletion c) {
        f.answered = true;
        f.completion = c;
    });
    // Fetch must return with the answer still open, even for a local file, because delivery is
    // left to Pump.
    EXPECT_EQ(remote.Info().status, LastFetchStatus::Pending);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!f.answered && std::chrono::steady_clock::now() < until) {
        remote.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Taken once the loop is over, whether by an answer or by the deadline; the callers check
    // answered first.
    f.info = remote.Info();
    remote.Activate();
    f.configs = remote.GetString("configs");
    return f;
}

}  // namespace

TEST(RemoteConfig, ReadsTheRecordFromAFileOrAWebAddress) {
    // The value of configs is a string that holds JSON, so it comes back with its escapes removed
    // but unparsed. The nested object beside it must not spoil the read.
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

TEST(RemoteConfig, AFileIsAnsweredAtTheFirstPumpInEveryRun) {
    // The answer's step decides when the game sees the record; a thread would make it vary.
    for (const std::string file : {"remote_configs.json", "no_such_file.json"}) {
        SCOPED_TRACE(file);
        LocalRemoteConfig remote(std::string(PANTROVA_TEST_FIXTURES) + "/services/" + file,
                                 {PANTROVA_TEST_FIXTURES});
        bool answered = false;
        remote.Fetch(0.f, [&](FetchCompletion) { answered = true; });
        // A file source, found or missing, answers neither inside Fetch nor some pumps later, but
        // exactly at the first Pump.
        EXPECT_FALSE(answered);
        remote.Pump();
        EXPECT_TRUE(answered);
        EXPECT_NE(remote.Info().status, LastFetchStatus::Pending);
    }
}

TEST(RemoteConfig, AnUnreadableSourceIsAFailureThatSaysWhy) {
    LoopbackServer server("{}");
    auto folder = std::filesystem::temp_directory_path() /
                  ("pantrova-remote-config-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Cut off in the middle, so it does not parse; list.json does parse, but its top level is an
    // array where an object is needed.
    std::ofstream(folder / "broken.json") << R"({"configs": )";
    std::ofstream(folder / "list.json") << R"(["configs"])";
    struct Case {
        std::string source;
        const char* says;
    };
    // The bare "list.json" is looked up in the data folder, while the others are given in full.
    const Case cases[] = {
        {server.Url("/missing"), "HTTP 404"},
        {(folder / "absent.json").string(), "cannot open the file"},
        {(folder / "broken.json").string(), "broken.json\": not valid JSON"},
        {"list.json", "expected an object"},
        {"", "no remote configuration source"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Fetched f = FetchFrom(c.source, folder);
        ASSERT_TRUE(f.answered);
        EXPECT_EQ(f.completion, FetchCompletion::Faulted);
        EXPECT_EQ(f.info.status, LastFetchStatus::Failure);
        EXPECT_EQ(f.info.reason, FetchFailureReason::Error);
        EXPECT_NE(f.info.message.find(c.says), std::string::npos) << f.info.message;
        EXPECT_TRUE(f.configs.empty());
    }
    std::filesystem::remove_all(folder);
}

// What a player or a tool might name as the source: only regular files of the data folder are
// read; everything else is refused by its path, without reading a byte of it.
TEST(RemoteConfig, OnlyRegularFilesOfTheDataFolderAreRead) {
    namespace fs = std::filesystem;
    auto folder =
        fs::temp_directory_path() / ("pantrova-remote-config-special-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process number may have left; mkfifo and
    // create_symlink fail if the name already exists.
    fs::remove_all(folder);
    fs::create_directories(folder / "sub");
    std::ofstream(folder / "sub" / "good.json") << R"({"configs": "{}"})";
    // Opening a pipe for reading can block until a writer comes, so the kind of file has to be
    // checked before it is opened.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink("/etc/passwd", folder / "passwd-link");
    fs::create_symlink("/dev/zero", folder / "zero-link");
    // One byte over the limit, the smallest size that must be refused.
    std::ofstream(folder / "huge.json") << std::string(LocalRemoteConfig::kMaxBytes + 1, ' ');
    struct Case {
        std::string source;
        const char* says;  // null: read
    };
    // Relative names start at the data folder, and the place a path finally leads to decides: a
    // link inside the folder that points out of it is refused like the target itself. The "../"
    // row leaves the folder, enters it again and climbs out once more.
    const Case cases[] = {
        {"sub/good.json", nullptr},
        {(folder / "sub" / "good.json").string(), nullptr},
        {"pipe", "not a regular file"},
        {"/dev/zero", "not a file in the game's data folder"},
        {"zero-link", "not a file in the game's data folder"},
        {"/etc/passwd", "not a file in the game's data folder"},
        {"passwd-link", "not a file in the game's data folder"},
        {"../" + folder.filename().string() + "/../../etc/passwd", "not a file in the game's data folder"},
        {"sub", "not a regular file"},
        {"huge.json", "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Fetched f = FetchFrom(c.source, folder);
        ASSERT_TRUE(f.answered);
        if (!c.says) {
            EXPECT_EQ(f.info.status, LastFetchStatus::Success) << f.info.message;
            continue;
        }
        EXPECT_EQ(f.info.status, LastFetchStatus::Failure);
        EXPECT_NE(f.info.message.find(c.says), std::string::npos) << f.info.message;
        EXPECT_NE(f.info.message.find(c.source), std::string::npos) << f.info.message;
        // The first line of /etc/passwd normally begins with "root", so finding that word would
        // mean content had leaked into the message.
        EXPECT_EQ(f.info.message.find("root"), std::string::npos) << "quotes the file: " << f.info.message;
    }
    fs::remove_all(folder);
}

TEST(RemoteConfig, AFetchUnderWayIsAbandonedWhenTheGameCloses) {
    LoopbackServer server("{}", false);
    // A time-out far beyond the wait below: only abandoning lets the object go in time.
    auto* remote = new LocalRemoteConfig(server.Url("/configs"), {}, 600);
    remote->Fetch(0.f, {});
    ASSERT_TRUE(server.WaitForRequest());
    // Shared with the thread below, which may still be running if the wait gives up; its copy
    // keeps the promise alive after the test has returned.
    auto gone = std::make_shared<std::promise<void>>();
    auto closed = gone->get_future();
    // The delete runs on a detached thread so that a destructor that hangs fails the timed wait
    // instead of blocking the test.
    std::thread([remote, gone] {
        delete remote;
        gone->set_value();
    }).detach();
    // Bounded: a regression fails here, and the server's going then ends the request.
    EXPECT_EQ(closed.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}
