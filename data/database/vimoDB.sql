-- The build makes the template database from this file. The app copies the template on first use and never alters
-- a table, so a column added here does not reach a device that already has records.
-- Times are local, as "yyyy-MM-dd HH:mm:ss".

CREATE TABLE users (
    userid      INTEGER PRIMARY KEY AUTOINCREMENT,
    name        TEXT NOT NULL, -- In upper case.
    year        TEXT,          -- Of birth; "0" when unknown.
    regdatetime TEXT,
    duid        TEXT,          -- The device that registered the user.
    lastlogin   TEXT
);

CREATE TABLE tasks (
    id            INTEGER PRIMARY KEY AUTOINCREMENT,
    userid        INTEGER NOT NULL, -- -1 for the guest.
    task          INTEGER NOT NULL, -- 0 static test, -1 dynamic test, 10 workout time, else the task's id.
    actiontime    TEXT,
    level         INTEGER,          -- 0 easy, 1 medium, 2 hard.
    score         INTEGER,          -- Per cent; seconds for workout time.
    exitedboundry INTEGER,
    finished      INTEGER,
    xyData        TEXT,             -- The ball's trace.
    taskName      TEXT,
    footing       INTEGER           -- 0 both feet, 1 right foot, 2 left foot.
);

-- Holds all that a list of scores needs, so that none has to page through the traces.
CREATE INDEX tasks_scores ON tasks (userid, task, level, footing, score, actiontime);

CREATE TABLE balance (
    userid     INTEGER,
    level      INTEGER,
    actiontime TEXT,
    score      INTEGER
);
