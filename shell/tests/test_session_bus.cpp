// A start connects the session bus early only where one is at hand; where
// none is, nothing in the process may start a bus launcher, which the bus
// library does with a fork.

#include "TestBundle.h"
#include "shell/EarlyStart.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <optional>

namespace zub::test {
namespace {

// Puts the variables back as they were.
class EnvironmentGuard {
public:
    // Each optional tells an unset variable apart from one set but empty, so the empty-address
    // case is restored as it was.
    EnvironmentGuard()
    {
        for (const char* name : kNames)
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    ~EnvironmentGuard()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            if (saved_[i])
                qputenv(kNames[i], *saved_[i]);
            else
                qunsetenv(kNames[i]);
    }

private:
    static constexpr const char* kNames[] = { "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY" };
    std::vector<std::optional<QByteArray>> saved_;
};

// A listening socket at `path`, as a bus daemon keeps.
class SocketFile {
public:
    explicit SocketFile(const QByteArray& path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // The address starts zeroed and at most size − 1 bytes are copied, so sun_path stays
        // terminated.
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        // bound is true only when both the socket and the bind succeeded; the test asserts it
        // before relying on the file.
        bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~SocketFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool bound() const { return bound_; }

private:
    int fd_ = -1;
    bool bound_ = false;
};

// What the runtime folder holds at its bus path: no folder variable at all, nothing, a bound
// socket, or an ordinary file.
enum class InRuntime { NoFolder, Nothing, Socket, PlainFile };

struct BusCase {
    const char* name;
    // addressAfter is the DBUS_SESSION_BUS_ADDRESS value expected after keepBusLauncherAway has
    // run.
    const char* address; // nullptr: not set
    InRuntime runtime;
    bool atHand;
    const char* addressAfter; // nullptr: still not set
};

// Lets the test framework print a case by its name.
void PrintTo(const BusCase& c, std::ostream* out)
{
    *out << c.name;
}

class SessionBusLookup : public ::testing::TestWithParam<BusCase> {};

TEST_P(SessionBusLookup, ConnectsOnlyToABusThereAndOtherwiseNamesNone)
{
    const BusCase c = GetParam();
    EnvironmentGuard guard;
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // The bus path lies in a fresh temporary folder, so no real session's socket can be found
    // there.
    const QByteArray bus = QFile::encodeName(runtime.filePath(QStringLiteral("bus")));
    std::optional<SocketFile> socket;
    if (c.address)
        qputenv("DBUS_SESSION_BUS_ADDRESS", c.address);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (c.runtime == InRuntime::NoFolder)
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    if (c.runtime == InRuntime::Socket) {
        socket.emplace(bus);
        ASSERT_TRUE(socket->bound());
    } else if (c.runtime == InRuntime::PlainFile) {
        QFile file(QFile::decodeName(bus));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Checks the lookup first, then what keepBusLauncherAway leaves in the address variable.
    EXPECT_EQ(sessionBusAtHand(), c.atHand);
    keepBusLauncherAway();
    if (c.addressAfter)
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray(c.addressAfter));
    else
        EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionBusLookup,
    ::testing::Values(BusCase { "AddressNamed", "unix:path=/run/user/1000/bus", InRuntime::Nothing, true,
                                "unix:path=/run/user/1000/bus" },
                      BusCase { "AutolaunchNamed", "autolaunch:", InRuntime::Nothing, false, "autolaunch:" },
                      BusCase { "SocketInRuntimeFolder", nullptr, InRuntime::Socket, true, nullptr },
                      BusCase { "PlainFileInRuntimeFolder", nullptr, InRuntime::PlainFile, false, "disabled:" },
                      BusCase { "EmptyRuntimeFolder", nullptr, InRuntime::Nothing, false, "disabled:" },
                      BusCase { "NoRuntimeFolder", nullptr, InRuntime::NoFolder, false, "disabled:" },
                      BusCase { "EmptyAddress", "", InRuntime::Nothing, false, "disabled:" }),
    [](const ::testing::TestParamInfo<BusCase>& info) { return std::string(info.param.name); });

// Atomic because the fork handler runs on whichever thread forks.
std::atomic<int> forks { 0 };

TEST(SessionBusStart, AStartWithNoBusStartsNoLauncher)
{
    EnvironmentGuard guard;
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // With a display the bus library would start its launcher for X11.
    qputenv("DISPLAY", ":4321");
    // The handler counts every fork in the process from this point on.
    ASSERT_EQ(::pthread_atfork([] { ++forks; }, nullptr, nullptr), 0);
    {
        TestBundle bundle { false };
        EarlyStart early(bundle.exePath());
    }
    // As the menu bar asks later.
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
    // Any fork counted here happened during the start or the session bus request above.
    EXPECT_EQ(forks.load(), 0) << "a bus launcher was started";
}

} // namespace
} // namespace zub::test
