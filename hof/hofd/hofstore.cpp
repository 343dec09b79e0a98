#include "hof/hofd/hofstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <sys/stat.h>

namespace hofd {

namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
const QString kChannel = QStringLiteral("brevallo_hof");

// An error that belongs to one entry's values (too long, not allowed by a
// constraint), not to the connection or the database as a whole.
bool refusesTheEntry(const QSqlError& error, bool sqlite)
{
    const QString code = error.nativeErrorCode();
    if (sqlite) { // SQLITE_TOOBIG, SQLITE_CONSTRAINT, SQLITE_MISMATCH, SQLITE_RANGE (extended codes)
        const int primary = code.toInt() & 0xff;
        return primary == 18 || primary == 19 || primary == 20 || primary == 25;
    }
    // PostgreSQL: data exception, integrity constraint violation.
    return code.size() == 5 && (code.startsWith(QLatin1String("22")) || code.startsWith(QLatin1String("23")));
}

// An empty text, never NULL.
QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

} // namespace

HofStore::HofStore(const QString& connectionName) : connection_(connectionName)
{}

HofStore::~HofStore()
{
    dataVersion_.reset();
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
}

QString HofStore::fail(const QString& what) const
{
    return description_ + QStringLiteral(": ") + what;
}

brev::Problem HofStore::open(const QString& where, bool prepare, int busyTimeoutMs)
{
    const bool postgres =
        where.startsWith(QLatin1String("postgresql://")) || where.startsWith(QLatin1String("postgres://"));
    sqlite_ = !postgres;
    if (postgres) {
        const QUrl url(where);
        if (!url.isValid() || url.host().isEmpty() || url.path().size() < 2)
            return QStringLiteral("database address \"%1\" is not of the form "
                                  "postgresql://user:password@host:port/database")
                .arg(url.toDisplayString(QUrl::RemovePassword));
        description_ =
            QStringLiteral("PostgreSQL database %1").arg(url.toDisplayString(QUrl::RemovePassword));
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            return fail(
                QStringLiteral("the Qt PostgreSQL driver is not installed (Debian package libqt6sql6-psql)"));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
        db_.setHostName(url.host());
        db_.setPort(url.port(5432));
        db_.setDatabaseName(url.path().mid(1));
        db_.setUserName(url.userName());
        db_.setPassword(url.password());
        // A server that stops answering is given up on: connecting within the
        // wait for a lock, a connection gone silent within a minute.
        db_.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives_idle=30;keepalives_interval=10;"
                                             "keepalives_count=3")
                                  .arg(qMax(2, (busyTimeoutMs + 999) / 1000)));
        QObject::connect(db_.driver(), &QSqlDriver::notification, db_.driver(),
                         [this](const QString&, QSqlDriver::NotificationSource, const QVariant& payload) {
                             if (watch_.onChange)
                                 watch_.onChange(payload.toLongLong());
                         });
    } else {
        file_ = where.startsWith(QLatin1String("sqlite:")) ? where.mid(7) : where;
        if (file_.isEmpty())
            return QStringLiteral("no database file given");
        description_ = QStringLiteral("SQLite database %1").arg(QDir::toNativeSeparators(file_));
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
            return fail(
                QStringLiteral("the Qt SQLite driver is not installed (Debian package libqt6sql6-sqlite)"));
        if (!QFileInfo(file_).absoluteDir().exists())
            return fail(QStringLiteral("its folder does not exist"));
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db_.setDatabaseName(file_);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    }
    if (!db_.open())
        return fail(QStringLiteral("cannot open it: ") + db_.lastError().text());

    QSqlQuery q(db_);
    if (sqlite_) {
        // Full sync: every commit reaches the disk before it is acknowledged.
        if (!q.exec(QStringLiteral("PRAGMA synchronous=FULL")))
            return fail(q.lastError().text());
    } else {
        q.exec(QStringLiteral("SET client_min_messages TO WARNING")); // no notices for existing tables
        if (const brev::Problem encoding = checkEncoding())
            return encoding;
        readBackendPid();
    }
    if (prepare) {
        if (const brev::Problem schema = prepareSchema())
            return schema;
    }
    if (sqlite_) {
        dataVersion_ = std::make_unique<QSqlQuery>(db_);
        dataVersion_->setForwardOnly(true);
        dataVersion_->prepare(QStringLiteral("PRAGMA data_version"));
        struct stat info = {};
        if (::stat(QFile::encodeName(file_).constData(), &info) != 0)
            return fail(QStringLiteral("the file was not made"));
        fileDevice_ = info.st_dev;
        fileInode_ = info.st_ino;
    }
    return {};
}

// Names are stored as UTF-8 whatever the player's language, and their caps
// count characters: a server keeping other text (SQL_ASCII counts bytes, LATIN1
// has no Chinese) would refuse or cut some of them.
brev::Problem HofStore::checkEncoding()
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SHOW server_encoding")) || !q.next())
        return fail(QStringLiteral("cannot read its encoding: ") + q.lastError().databaseText());
    const QString server = q.value(0).toString();
    if (server != QLatin1String("UTF8"))
        return fail(QStringLiteral("it keeps its text as %1, which cannot hold every player's name; "
                                   "make it with UTF-8 text (createdb -E UTF8 -T template0 ...)")
                        .arg(server));
    if (!q.exec(QStringLiteral("SET client_encoding TO 'UTF8'")) ||
        !q.exec(QStringLiteral("SHOW client_encoding")) || !q.next() ||
        q.value(0).toString() != QLatin1String("UTF8"))
        return fail(QStringLiteral("cannot speak UTF-8 with it: ") + q.lastError().databaseText());
    return {};
}

brev::Problem HofStore::prepareSchema()
{
    QSqlQuery q(db_);
    // WAL: readers never wait for a writer, and a killed server leaves a
    // database SQLite recovers on the next open.
    if (sqlite_ && (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next() ||
                    q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0))
        return fail(QStringLiteral("cannot switch it to WAL journaling: ") + q.lastError().databaseText());
    const QString idColumn = sqlite_ ? QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")
                                     : QStringLiteral("id BIGSERIAL PRIMARY KEY");
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS entries (") + idColumn +
                QStringLiteral(", game VARCHAR(8) NOT NULL, score INTEGER NOT NULL,"
                               " name VARCHAR(%1) NOT NULL, difficulty INTEGER NOT NULL,"
                               " email VARCHAR(30) NOT NULL, created VARCHAR(19) NOT NULL)")
                    .arg(kMaxNameCodePoints)))
        return fail(QStringLiteral("cannot create the entries table: ") + q.lastError().text());
    if (!q.exec(
            QStringLiteral("SELECT id, game, score, name, difficulty, email, created FROM entries LIMIT 0")))
        return fail(QStringLiteral("its entries table is not a hall of fame: ") +
                    q.lastError().databaseText());
    if (!q.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS entries_rank ON entries (game, score DESC, id)")))
        return fail(QStringLiteral("cannot create the ranking index: ") + q.lastError().text());
    if (!sqlite_) {
        // A table made before names were counted by characters holds 20 code
        // points, less than 20 accented characters or emoji sequences.
        if (!q.exec(QStringLiteral("SELECT character_maximum_length FROM information_schema.columns"
                                   " WHERE table_schema = current_schema() AND table_name = 'entries'"
                                   " AND column_name = 'name'")))
            return fail(QStringLiteral("cannot read the entries table's columns: ") +
                        q.lastError().databaseText());
        if (q.next() && !q.value(0).isNull() && q.value(0).toInt() < kMaxNameCodePoints &&
            !q.exec(QStringLiteral("ALTER TABLE entries ALTER COLUMN name TYPE VARCHAR(%1)")
                        .arg(kMaxNameCodePoints)))
            return fail(QStringLiteral("cannot widen the name column to %1 characters (run the service once "
                                       "as the table's owner): ")
                            .arg(kMaxNameCodePoints) +
                        q.lastError().databaseText());
        // Every statement that changes the table notifies the listening servers,
        // naming the server process that made the change.
        if (!q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION brevallo_hof_changed() RETURNS trigger"
                                   " LANGUAGE plpgsql AS $$ BEGIN"
                                   " PERFORM pg_notify('brevallo_hof', pg_backend_pid()::text);"
                                   " RETURN NULL; END $$")) ||
            !q.exec(
                QStringLiteral("CREATE OR REPLACE TRIGGER entries_changed AFTER INSERT OR UPDATE OR DELETE"
                               " OR TRUNCATE ON entries FOR EACH STATEMENT"
                               " EXECUTE FUNCTION brevallo_hof_changed()")))
            return fail(QStringLiteral("cannot set up the change notification: ") +
                        q.lastError().databaseText());
    }
    return checkWritable();
}

// A database that can be read but not written would fail every submission.
brev::Problem HofStore::checkWritable()
{
    QSqlQuery q(db_);
    if (sqlite_) {
        // An entry written and taken back: in WAL mode a read-only file still
        // lets a transaction begin, and fails only at the first page written.
        const bool written =
            q.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
            q.exec(QStringLiteral("INSERT INTO entries (game, score, name, difficulty, email, created)"
                                  " VALUES ('', 0, '', 1, '', '')"));
        const QString why = q.lastError().databaseText();
        q.exec(QStringLiteral("ROLLBACK"));
        if (!written)
            return fail(QStringLiteral("cannot be written: ") + why);
        return {};
    }
    if (!q.exec(QStringLiteral("SELECT has_table_privilege('entries', 'INSERT'),"
                               " current_setting('transaction_read_only')")) ||
        !q.next())
        return fail(QStringLiteral("cannot check that it can be written: ") + q.lastError().databaseText());
    if (!q.value(0).toBool())
        return fail(
            QStringLiteral("cannot be written: user \"%1\" may not insert into entries").arg(db_.userName()));
    if (q.value(1).toString() != QLatin1String("off"))
        return fail(QStringLiteral("cannot be written: the server is read-only"));
    return {};
}

bool HofStore::watch(const Watch& watch)
{
    watch_ = watch;
    if (sqlite_ || !db_.driver()->subscribeToNotification(kChannel))
        return false;
    if (watch_.onWatching)
        watch_.onWatching();
    return true;
}

bool HofStore::connected() const
{
    return db_.isOpen();
}

brev::Problem HofStore::reconnect()
{
    db_.close();
    if (!db_.open())
        return fail(QStringLiteral("cannot open it again: ") + db_.lastError().text());
    QSqlQuery(db_).exec(QStringLiteral("SET client_min_messages TO WARNING"));
    if (const brev::Problem encoding = checkEncoding())
        return encoding;
    readBackendPid();
    if (watch_.onChange && !watch(watch_))
        return fail(QStringLiteral("cannot listen for changes: ") + db_.driver()->lastError().text());
    return {};
}

void HofStore::readBackendPid()
{
    QSqlQuery q(db_);
    backendPid_ = q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next() ? q.value(0).toLongLong() : 0;
}

HofStore::Change HofStore::changedElsewhere()
{
    if (!dataVersion_ || !dataVersion_->exec() || !dataVersion_->next())
        return Change::Unknown;
    const qint64 version = dataVersion_->value(0).toLongLong();
    dataVersion_->finish();
    const bool changed = version != lastVersion_;
    lastVersion_ = version;
    return changed ? Change::Some : Change::None;
}

brev::Problem HofStore::fileProblem() const
{
    if (!sqlite_)
        return {};
    struct stat info = {};
    if (::stat(QFile::encodeName(file_).constData(), &info) != 0)
        return fail(QStringLiteral("the file was deleted while the service ran"));
    if (info.st_dev != fileDevice_ || info.st_ino != fileInode_)
        return fail(QStringLiteral("another file was put in its place while the service ran"));
    return {};
}

StoreResult HofStore::store(const StoreBatch& batch)
{
    StoreResult result;
    const qsizetype count = batch.entries.size();
    result.ids = QList<qint64>(count, 0);
    result.refused = QList<brev::Problem>(count);
    QList<int> live;
    for (int i = 0; i < count; ++i) {
        if (!batch.deadlines.at(i).hasExpired())
            live.append(i);
    }
    if (live.isEmpty()) {
        result.problem = fail(QStringLiteral("the entries waited too long to be stored"));
        return result;
    }
    if (const brev::Problem gone = fileProblem()) {
        result.problem = gone;
        result.fatal = true;
        return result;
    }
    bool reopened = false;
    for (;;) {
        const std::optional<StoreFailure> failed = tryStore(batch, live, result.ids);
        if (!failed)
            break;
        const int refused = failed->refusedEntry;
        const bool atCommit = failed->atCommit;
        if (refused >= 0) { // the others are stored without it
            result.refused[refused] = failed->why;
            live.removeOne(refused);
            if (live.isEmpty())
                return result;
            continue;
        }
        // A PostgreSQL server that restarted dropped the connection: it is
        // opened again once and the entries stored, unless the failure came at
        // the commit, where they may already be stored.
        if (!atCommit && !sqlite_ && !reopened && !connected()) {
            reopened = true;
            if (!reconnect())
                continue;
        }
        result.problem = failed->why;
        result.uncertain = atCommit && !sqlite_;
        return result;
    }
    if (const brev::Problem gone = fileProblem()) { // committed to a file nobody will read
        result.ids.fill(0);
        result.problem = gone;
        result.fatal = true;
        return result;
    }
    for (const int i : std::as_const(live)) {
        const QString& game = batch.entries.at(i).game;
        if (!result.best.contains(game)) {
            const brev::Result<QList<ListedEntry>> entries = readTop(game, kListed);
            if (entries) // stored all the same when the list cannot be read
                result.best.insert(game, *entries);
        }
    }
    return result;
}

std::optional<HofStore::StoreFailure> HofStore::tryStore(const StoreBatch& batch, const QList<int>& live,
                                                         QList<qint64>& ids)
{
    bool atCommit = false;
    int refusedEntry = -1;
    auto abandon = [&](const QString& why) -> std::optional<StoreFailure> {
        db_.rollback();
        for (const int i : live)
            ids[i] = 0;
        return StoreFailure{fail(why), atCommit, refusedEntry};
    };
    if (!db_.transaction())
        return StoreFailure{fail(QStringLiteral("cannot begin a transaction: ") + db_.lastError().text())};
    QSqlQuery insert(db_);
    insert.prepare(QStringLiteral("INSERT INTO entries (game, score, name, difficulty, email, created)"
                                  " VALUES (?, ?, ?, ?, ?, ?) RETURNING id"));
    QSqlQuery same(db_);
    const QString stamp = batch.when.toUTC().toString(QLatin1String(kTimeFormat));
    for (const int i : live) {
        const Submission& e = batch.entries.at(i);
        const QDateTime since = batch.sameSince.value(i);
        if (since.isValid()) { // the retry of an entry that may be stored already
            same.prepare(QStringLiteral("SELECT id FROM entries WHERE game = ? AND score = ? AND name = ?"
                                        " AND difficulty = ? AND email = ? AND created >= ?"
                                        " ORDER BY id DESC LIMIT 1"));
            for (const QVariant& v :
                 {text(e.game), QVariant(e.score), text(e.name), QVariant(e.difficulty), text(e.email),
                  QVariant(since.toUTC().toString(QLatin1String(kTimeFormat)))})
                same.addBindValue(v);
            if (!same.exec())
                return abandon(QStringLiteral("cannot look for an earlier copy of an entry: ") +
                               same.lastError().text());
            const bool found = same.next();
            ids[i] = found ? same.value(0).toLongLong() : 0;
            same.finish();
            if (found)
                continue;
        }
        for (const QVariant& v : {text(e.game), QVariant(e.score), text(e.name), QVariant(e.difficulty),
                                  text(e.email), QVariant(stamp)})
            insert.addBindValue(v);
        if (!insert.exec() || !insert.next()) {
            const QSqlError error = insert.lastError();
            insert.finish();
            if (refusesTheEntry(error, sqlite_))
                refusedEntry = i;
            return abandon((refusedEntry >= 0 ? QStringLiteral("refused an entry: ")
                                              : QStringLiteral("cannot store an entry: ")) +
                           error.text());
        }
        ids[i] = insert.value(0).toLongLong();
        insert.finish();
    }
    const auto earliest = std::min_element(live.begin(), live.end(), [&](int a, int b) {
        return batch.deadlines.at(a).deadline() < batch.deadlines.at(b).deadline();
    });
    if (batch.deadlines.at(*earliest).hasExpired())
        return abandon(QStringLiteral("the entries were not stored in time"));
    atCommit = true;
    if (!db_.commit())
        return abandon(QStringLiteral("cannot commit: ") + db_.lastError().text());
    return std::nullopt;
}

brev::Result<QList<ListedEntry>> HofStore::top(const QString& game, int count)
{
    brev::Result<QList<ListedEntry>> entries = readTop(game, count);
    if (!entries && !sqlite_ && !connected() && !reconnect())
        entries = readTop(game, count);
    return entries;
}

brev::Result<QList<ListedEntry>> HofStore::readTop(const QString& game, int count)
{
    QList<ListedEntry> out;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, score, difficulty, name, created FROM entries"
                             " WHERE game = ? ORDER BY score DESC, id ASC LIMIT ?"));
    q.addBindValue(game);
    q.addBindValue(count);
    if (!q.exec())
        return brev::failure(fail(QStringLiteral("cannot read the list: ") + q.lastError().text()));
    while (q.next()) {
        ListedEntry e;
        e.id = q.value(0).toLongLong();
        e.score = q.value(1).toInt();
        e.difficulty = q.value(2).toInt();
        e.name = q.value(3).toString();
        // Only the day is shown; reading it as a plain date keeps time zones out.
        e.created = QDate::fromString(q.value(4).toString().left(10), Qt::ISODate);
        out.append(e);
    }
    return out;
}

} // namespace hofd
