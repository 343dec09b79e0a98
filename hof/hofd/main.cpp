// brevallo-hofd: the online hall of fame for Brevallo Game.
// Exit status: 0 after SIGINT/SIGTERM, 1 when the database, the address or the
// certificate cannot be used (at start, or when the SQLite file goes away), 2 for
// a bad command line. A stop ends within the database timeout and a second.
#include "hof/hofd/classdatabase.h"
#include "hof/hofd/classpages.h"
#include "hof/hofd/classserver.h"
#include "hof/hofd/hofdatabase.h"
#include "hof/hofd/hoflog.h"
#include "hof/hofd/hofserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

struct Listen {
    QHostAddress address;
    quint16 port = 0;
};

// ADDRESS:PORT, the address of IPv6 in brackets or not; nothing when it is not that.
std::optional<Listen> parseListen(const QString& text)
{
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon <= 0)
        return std::nullopt;
    QString host = text.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint number = text.mid(colon + 1).toUInt(&ok);
    Listen listen;
    if (!ok || number > 65535 || !listen.address.setAddress(host))
        return std::nullopt;
    listen.port = quint16(number);
    return listen;
}

// Seconds (fractions allowed) as whole milliseconds; -1 when not a number from
// 0.001 (less would time out at once) to a day.
int millisecondsOf(const QString& text)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    return ok && seconds >= 0.001 && seconds <= 86400 ? int(seconds * 1000) : -1;
}

// The connections that fit in the descriptors left: the soft limit is raised to
// the hard one, and some are kept for the database, the log and the listener.
int connectionsThatFit(int wanted)
{
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
        return wanted;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
        ::getrlimit(RLIMIT_NOFILE, &files);
    }
    const rlim_t reserve = 32;
    if (files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= rlim_t(wanted) + reserve)
        return wanted;
    return files.rlim_cur > reserve + 1 ? int(files.rlim_cur - reserve) : 1;
}

int fail(const QString& text, int status)
{
    hofd::logText(QStringLiteral("brevallo-hofd: ") + text);
    hofd::flushLog(1000);
    return status;
}

// The PEM text of a certificate or key file, or the reason it cannot be read.
brev::Result<QByteArray> readPem(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return brev::failure(QStringLiteral("cannot read %1: %2").arg(file, f.errorString()));
    QByteArray text = f.readAll();
    if (!text.contains("-----BEGIN "))
        return brev::failure(QStringLiteral("%1 is not a PEM file").arg(file));
    return text;
}

// --new-class: makes the class and prints its code and the teacher's whole
// address, as the service at --listen serves it (a wildcard address named by
// the machine's host name); 0, or 1 when the database cannot be used.
int newClass(const QString& name, const QString& database, int timeoutMs, const QHostAddress& address,
             quint16 port, bool https)
{
    hofd::ClassStore store(QStringLiteral("new class"));
    if (const brev::Problem problem = store.open(database, true, timeoutMs))
        return fail(*problem, 1);
    const brev::Result<hofd::ClassStore::NewClass> made =
        store.makeClass(name, QDateTime::currentDateTimeUtc());
    if (!made)
        return fail(*made.problem(), 1);
    const QString& code = made->code;
    const QString& key = made->key;
    QString host = address.toString();
    if (address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6 || address == QHostAddress::Any)
        host = QHostInfo::localHostName();
    else if (address.protocol() == QAbstractSocket::IPv6Protocol)
        host = u'[' + host + u']';
    const QString scheme = https ? QStringLiteral("https://") : QStringLiteral("http://");
    const QString line =
        code + u' ' + scheme + host + u':' + QString::number(port) + hofd::classPath(code, key) + u'\n';
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
    return 0;
}

// What a stop may take beyond the database timeout: the answers of the last
// entries stored reach their clients, and the process ends.
constexpr int kStopMarginMs = 850;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN); // a client or a log reader gone is an error to handle, not an end
    hofd::startLog();
    QCoreApplication::setApplicationName(QStringLiteral("brevallo-hofd"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BREV_VERSION));

    const QString defaultDb =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/hof.sqlite");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The online hall of fame of Brevallo Game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("listen"),
                      QStringLiteral("Address and port to serve (default 127.0.0.1:8642)."),
                      QStringLiteral("ADDRESS:PORT"), QStringLiteral("127.0.0.1:8642")});
    parser.addOption({QStringLiteral("database"),
                      QStringLiteral("A SQLite file (FILE or sqlite:FILE) or "
                                     "postgresql://user:password@host:port/database (default %1).")
                          .arg(defaultDb),
                      QStringLiteral("CONNECTION")});
    const hofd::HofServerOptions defaults;
    parser.addOption({QStringLiteral("header-timeout"),
                      QStringLiteral("Seconds a client has to send a whole request head (default %1).")
                          .arg(defaults.http.headerTimeoutMs / 1000),
                      QStringLiteral("SECONDS"), QString::number(defaults.http.headerTimeoutMs / 1000)});
    parser.addOption({QStringLiteral("idle-timeout"),
                      QStringLiteral("Seconds a kept-alive connection may stay idle (default %1).")
                          .arg(defaults.http.idleTimeoutMs / 1000),
                      QStringLiteral("SECONDS"), QString::number(defaults.http.idleTimeoutMs / 1000)});
    parser.addOption({QStringLiteral("database-timeout"),
                      QStringLiteral("Seconds a submission, or a list not in memory, may wait for the "
                                     "database before the answer is 503 (default %1).")
                          .arg(defaults.databaseTimeoutMs / 1000),
                      QStringLiteral("SECONDS"), QString::number(defaults.databaseTimeoutMs / 1000)});
    parser.addOption(
        {QStringLiteral("max-connections"),
         QStringLiteral("Connections open at once (default %1, fewer when the file limit is lower).")
             .arg(defaults.http.maxConnections),
         QStringLiteral("COUNT"), QString::number(defaults.http.maxConnections)});
    parser.addOption({QStringLiteral("submissions-per-minute"),
                      QStringLiteral("Entries one client address may submit a minute, in bursts of as many; "
                                     "0 for no limit (default %1).")
                          .arg(defaults.submissionsPerMinute),
                      QStringLiteral("COUNT"), QString::number(defaults.submissionsPerMinute)});
    const hofd::ClassServerOptions classDefaults;
    parser.addOption({QStringLiteral("reports-per-minute"),
                      QStringLiteral("Class reports one client address may send a minute, in bursts of as "
                                     "many; 0 for no limit (default %1).")
                          .arg(classDefaults.reportsPerMinute),
                      QStringLiteral("COUNT"), QString::number(classDefaults.reportsPerMinute)});
    parser.addOption({QStringLiteral("class-retention-days"),
                      QStringLiteral("Days after its last game (or its making) that a class and all its data "
                                     "are deleted (default %1).")
                          .arg(classDefaults.retentionDays),
                      QStringLiteral("DAYS"), QString::number(classDefaults.retentionDays)});
    parser.addOption({QStringLiteral("new-class"),
                      QStringLiteral("Make a class named NAME in the database, print its code and the "
                                     "teacher's address, and exit."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("tls-cert"),
                      QStringLiteral("Serve HTTPS with this certificate (PEM, the chain after it)."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("tls-key"), QStringLiteral("The certificate's private key (PEM)."),
                      QStringLiteral("FILE")});
    if (!parser.parse(app.arguments())) {
        return fail(parser.errorText() + u'\n' + parser.helpText().trimmed(), 2);
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()),
                    2);

    const std::optional<Listen> listen = parseListen(parser.value(QStringLiteral("listen")));
    if (!listen)
        return fail(QStringLiteral("--listen wants ADDRESS:PORT, such as 127.0.0.1:8642"), 2);
    const QHostAddress& address = listen->address;
    const quint16 port = listen->port;

    hofd::HofServerOptions options;
    options.http.headerTimeoutMs = millisecondsOf(parser.value(QStringLiteral("header-timeout")));
    options.http.idleTimeoutMs = millisecondsOf(parser.value(QStringLiteral("idle-timeout")));
    options.databaseTimeoutMs = millisecondsOf(parser.value(QStringLiteral("database-timeout")));
    if (options.http.headerTimeoutMs < 0 || options.http.idleTimeoutMs < 0 || options.databaseTimeoutMs < 0)
        return fail(QStringLiteral("--header-timeout, --idle-timeout and --database-timeout want a number of "
                                   "seconds from 0.001 to 86400"),
                    2);
    bool countOk = false, rateOk = false;
    const int connections = parser.value(QStringLiteral("max-connections")).toInt(&countOk);
    const int perMinute = parser.value(QStringLiteral("submissions-per-minute")).toInt(&rateOk);
    if (!countOk || connections < 1 || !rateOk || perMinute < 0)
        return fail(QStringLiteral("--max-connections wants a count from 1, --submissions-per-minute from 0"),
                    2);
    options.http.maxConnections = connectionsThatFit(connections);
    if (options.http.maxConnections < connections)
        hofd::logText(QStringLiteral("brevallo-hofd: the file limit allows %1 connections at once, not %2")
                          .arg(options.http.maxConnections)
                          .arg(connections));
    options.submissionsPerMinute = perMinute;
    options.submissionBurst = perMinute;
    hofd::ClassServerOptions classOptions;
    bool reportsOk = false, daysOk = false;
    classOptions.reportsPerMinute = parser.value(QStringLiteral("reports-per-minute")).toInt(&reportsOk);
    classOptions.retentionDays = parser.value(QStringLiteral("class-retention-days")).toInt(&daysOk);
    classOptions.databaseTimeoutMs = options.databaseTimeoutMs;
    if (!reportsOk || classOptions.reportsPerMinute < 0 || !daysOk || classOptions.retentionDays < 1 ||
        classOptions.retentionDays > 36500)
        return fail(QStringLiteral("--reports-per-minute wants a count from 0, --class-retention-days a "
                                   "number of days from 1 to 36500"),
                    2);

    // Empty values are not set, as the settings file writes them.
    const QString certFile = parser.value(QStringLiteral("tls-cert"));
    const QString keyFile = parser.value(QStringLiteral("tls-key"));
    if (certFile.isEmpty() != keyFile.isEmpty())
        return fail(QStringLiteral("--tls-cert and --tls-key go together"), 2);
    hofd::TlsFiles tls;
    if (!certFile.isEmpty()) {
        for (const auto& [file, text] :
             {std::pair{certFile, &tls.certificate}, std::pair{keyFile, &tls.key}}) {
            const brev::Result<QByteArray> pem = readPem(file);
            if (!pem)
                return fail(*pem.problem(), 1);
            *text = *pem;
        }
    }

    QString database = parser.value(QStringLiteral("database"));
    if (database.isEmpty()) {
        QDir().mkpath(QFileInfo(defaultDb).absolutePath());
        database = defaultDb;
    }

    if (parser.isSet(QStringLiteral("new-class"))) {
        const std::optional<QString> name = hofd::playerName(parser.value(QStringLiteral("new-class")));
        if (!name)
            return fail(QStringLiteral("--new-class wants a name of 1 to 80 characters, one of them visible"),
                        2);
        return newClass(*name, database, options.databaseTimeoutMs, address, port, !certFile.isEmpty());
    }

    hofd::HofDatabase store;
    if (const brev::Problem problem = store.open(database, options.databaseTimeoutMs))
        return fail(*problem, 1);
    hofd::ClassDatabase classStore;
    if (const brev::Problem problem = classStore.open(database, options.databaseTimeoutMs))
        return fail(*problem, 1);

    hofd::HofServer server(store, options);
    hofd::ClassServer classes(classStore, classOptions);
    server.setExtraRoutes([&classes](hofd::HttpServer& http) { classes.addRoutes(http); });
    const brev::Result<quint16> listening = server.start(address, port, tls);
    if (const brev::Problem problem = listening.problem()) {
        if (!certFile.isEmpty())
            return fail(
                *problem + QStringLiteral(" (with the certificate %1 and key %2)").arg(certFile, keyFile), 1);
        return fail(*problem, 1);
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return fail(QStringLiteral("cannot set up signal handling"), 1);
    // Stopping answers the submissions still waiting first; a database that
    // went away stops the service with status 1 (see the README).
    int status = 0;
    QElapsedTimer sinceStop;
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    auto stop = [&](const QString& why, int exitStatus) {
        if (!notifier.isEnabled())
            return;
        notifier.setEnabled(false);
        status = exitStatus;
        sinceStop.start();
        hofd::logText(QStringLiteral("brevallo-hofd: ") + why);
        server.stop(options.databaseTimeoutMs + kStopMarginMs);
    };
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [&] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &byte, 1);
        stop(QStringLiteral("stopping"), 0);
    });
    QObject::connect(&store, &hofd::HofDatabase::failed, &app, [&](const QString& why) {
        stop(why + QStringLiteral("; stopping so that no entry is stored where it would be lost"), 1);
    });
    QObject::connect(&server, &hofd::HofServer::stopped, &app, [&] { QCoreApplication::exit(status); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString())
                             : address.toString();
    hofd::logText(QStringLiteral("brevallo-hofd: listening on %1://%2:%3/ with %4")
                      .arg(certFile.isEmpty() ? QStringLiteral("http") : QStringLiteral("https"), host)
                      .arg(*listening)
                      .arg(store.describe()));
    classes.startRetention();
    const int exitStatus = app.exec();
    // The database threads end at once unless one still waits for the database.
    const qint64 left =
        options.databaseTimeoutMs + 1000 - (sinceStop.isValid() ? sinceStop.elapsed() : 0) - 50;
    if (!store.close(int(qMax<qint64>(100, left))) || !classStore.close(100)) {
        hofd::logText(QStringLiteral("brevallo-hofd: the database did not answer; leaving without it"));
        hofd::flushLog(100);
        std::_Exit(exitStatus);
    }
    hofd::flushLog(100);
    return exitStatus;
}
