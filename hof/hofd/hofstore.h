// The hall-of-fame entries in a database reached through Qt SQL: a SQLite file
// (WAL journal, full sync: a committed entry is on disk) or a PostgreSQL server
// whose database holds UTF-8. Every value goes in as a bound parameter. E-mail
// addresses are written but never read back. Failures come back as problems
// naming the database and what went wrong. One HofStore is one connection, used
// by one thread only (HofDatabase gives each its thread).
//
// A database this process cannot write is refused when prepared, and so is a
// PostgreSQL database whose names would not be UTF-8. Changes made by other
// writers (another server, a moderator's hand edit) are noticed: SQLite's data
// version, or a PostgreSQL notification sent by a trigger on the table.
#pragma once

#include "base/problem.h"
#include "hof/hofd/hofrequest.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace hofd {

// One listed entry; deliberately without the e-mail address.
struct ListedEntry {
    qint64 id = 0;
    int score = 0;
    int difficulty = 0;
    QString name;
    QDate created; // UTC day
    bool operator==(const ListedEntry&) const = default;
};

constexpr int kListed = 30; // entries on a list page

using BestLists = QHash<QString, QList<ListedEntry>>; // the best kListed, by game code

// Entries to store together, each with the moment after which it is not to be
// stored any more (its submitter has been told so).
struct StoreBatch {
    QList<Submission> entries;
    QList<QDeadlineTimer> deadlines;
    // Per entry: an entry identical to it created since then (UTC) is taken as
    // it, not stored again; invalid for an ordinary entry. Set for the retry of
    // an entry whose earlier store may have been committed unseen.
    QList<QDateTime> sameSince;
    QDateTime when; // the entries' time stamp
};

struct StoreResult {
    QList<qint64> ids;            // per entry: its id, 0 when not stored
    QList<brev::Problem> refused; // per entry: why the database refused that entry alone
    brev::Problem problem;        // why the entries without an id or refusal were not stored
    bool uncertain = false;       // with problem: the commit may have happened all the same
    bool fatal = false;           // with problem: the database is gone, nothing more can be stored
    BestLists best;               // the best entries of each game stored into, after the commit
    // SQLite: another connection changed the entries since the writer last
    // looked, perhaps after best was read.
    bool changedElsewhere = false;
};

class HofStore {
public:
    explicit HofStore(const QString& connectionName);
    ~HofStore();
    HofStore(const HofStore&) = delete;
    HofStore& operator=(const HofStore&) = delete;

    // where: "postgresql://user:password@host:port/database", "sqlite:FILE" or a
    // plain FILE path. prepare: create the table, index and trigger when
    // missing, and check that the database can be written and holds UTF-8.
    // busyTimeoutMs: how long a statement waits for another writer's lock.
    brev::Problem open(const QString& where, bool prepare, int busyTimeoutMs);
    QString describe() const { return description_; }
    bool isSqlite() const { return sqlite_; }
    // The connection, for the tables beside the entries (the classes).
    QSqlDatabase database() const { return db_; }

    // Stores the entries whose deadline has not passed in one transaction. An
    // entry the database refuses is left out and the others stored; nothing is
    // committed once the earliest deadline has passed.
    StoreResult store(const StoreBatch& batch);

    // The best `count` entries of a game: higher score first, a tie below the
    // earlier entry.
    brev::Result<QList<ListedEntry>> top(const QString& game, int count);

    // SQLite: whether another connection changed the entries since the last
    // call. With a busy timeout of 0 it never waits.
    enum class Change { None, Some, Unknown };
    Change changedElsewhere();

    // PostgreSQL: onChange runs for every change to the entries (this process's
    // own included) with the server process id of the connection that made it,
    // onWatching each time the notifications are subscribed to, now and after
    // every reconnect (changes in between were not notified). False when the
    // subscription failed.
    struct Watch {
        std::function<void(qint64 changer)> onChange;
        std::function<void()> onWatching;
    };
    bool watch(const Watch& watch);
    // PostgreSQL: opens the connection again after it broke, and subscribes
    // again when watching.
    brev::Problem reconnect();
    // PostgreSQL: false once the connection is known to be broken (the server
    // closed it, or a statement failed on it).
    bool connected() const;
    // PostgreSQL: the server process id of this connection (0 when unknown),
    // as the change notifications name it.
    qint64 backendPid() const { return backendPid_; }

    // SQLite: a problem when the file at the database's path is no longer the
    // one opened (deleted, or another put in its place).
    brev::Problem fileProblem() const;

private:
    QString fail(const QString& what) const;
    brev::Problem prepareSchema();
    brev::Problem checkEncoding();
    brev::Problem checkWritable();
    // Why one attempt at storing failed.
    struct StoreFailure {
        QString why;
        bool atCommit = false; // the commit may have happened all the same
        int refusedEntry = -1; // the entry the database refused alone, if any
    };
    // Nothing when the live entries were stored, each id then in ids.
    std::optional<StoreFailure> tryStore(const StoreBatch& batch, const QList<int>& live, QList<qint64>& ids);
    brev::Result<QList<ListedEntry>> readTop(const QString& game, int count);
    void readBackendPid();

    QString connection_;
    QString description_;
    QString file_; // SQLite
    dev_t fileDevice_ = 0;
    ino_t fileInode_ = 0;
    QSqlDatabase db_;
    std::unique_ptr<QSqlQuery> dataVersion_; // SQLite: PRAGMA data_version, prepared once
    qint64 lastVersion_ = -1;
    qint64 backendPid_ = 0;
    Watch watch_;
    bool sqlite_ = true;
};

} // namespace hofd
