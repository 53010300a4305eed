#include "sandbox/server/Schema.h"

namespace zanderly::sandbox {
namespace {

/// Each step brings a database of the previous version to the next. A step, once out, is never changed: a new one is
/// added.
const std::vector<std::string_view> kSteps = {
    // Accounts, the ids they are known by, the devices that log in to them and their villages.
    R"(
    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        identity TEXT NOT NULL UNIQUE,
        login TEXT UNIQUE,
        secret TEXT,
        properties TEXT NOT NULL DEFAULT '{}',
        session_count INTEGER NOT NULL DEFAULT 0,
        current_village TEXT,
        created INTEGER NOT NULL
    );
    CREATE TABLE aliases (
        alias TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts(id)
    );
    CREATE TABLE devices (
        id TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts(id),
        secret TEXT NOT NULL,
        created INTEGER NOT NULL
    );
    CREATE TABLE villages (
        id TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts(id),
        sample TEXT NOT NULL,
        state TEXT,
        registration_device TEXT NOT NULL,
        registration_time INTEGER NOT NULL,
        last_action_time INTEGER NOT NULL
    );
    CREATE INDEX villages_by_account ON villages(account, sample);
    )",
    // Friends, the messages between players, the tokens that mails carry, linked social-network accounts and the
    // invitation tiers collected. A sample player is an account that no device logs in to.
    R"(
    ALTER TABLE accounts ADD COLUMN invitation_token TEXT;
    ALTER TABLE accounts ADD COLUMN sample TEXT;
    CREATE UNIQUE INDEX accounts_by_invitation_token ON accounts(invitation_token);
    CREATE UNIQUE INDEX accounts_by_sample ON accounts(sample);
    ALTER TABLE villages ADD COLUMN level INTEGER;
    CREATE TABLE relations (
        account INTEGER NOT NULL REFERENCES accounts(id),
        other INTEGER NOT NULL REFERENCES accounts(id),
        state TEXT NOT NULL,
        updated INTEGER NOT NULL,
        PRIMARY KEY (account, other)
    );
    CREATE TABLE messages (
        id TEXT PRIMARY KEY,
        type TEXT NOT NULL,
        sender INTEGER NOT NULL REFERENCES accounts(id),
        receiver INTEGER NOT NULL REFERENCES accounts(id),
        sent INTEGER NOT NULL,
        expires INTEGER NOT NULL,
        params TEXT NOT NULL DEFAULT '[]',
        status TEXT NOT NULL DEFAULT 'waiting'
    );
    CREATE INDEX messages_by_receiver ON messages(receiver, status);
    CREATE INDEX messages_by_sender ON messages(sender, status);
    CREATE TABLE tokens (
        id INTEGER PRIMARY KEY,
        address TEXT NOT NULL,
        purpose TEXT NOT NULL,
        digest TEXT NOT NULL,
        expires INTEGER NOT NULL,
        misses INTEGER NOT NULL DEFAULT 0,
        used INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX tokens_by_address ON tokens(address, purpose);
    CREATE TABLE sns (
        id TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts(id)
    );
    CREATE TABLE collected_tiers (
        account INTEGER NOT NULL REFERENCES accounts(id),
        tier TEXT NOT NULL,
        PRIMARY KEY (account, tier)
    );
    )",
    // The sample that the server ran when the player chose the village in play: the choice holds for as long as the
    // server is started on that sample again.
    R"(
    ALTER TABLE accounts ADD COLUMN chosen_under TEXT;
    )",
    // A mailed code belongs to the device that asked for it, and tells when it was mailed. A device that has shown the
    // account's password keeps the sealed copy it matched, so that only it may change that password; the devices of
    // registered players had nothing to show before, and keep that right. Wrong guesses, by address and by device,
    // slow the next ones down.
    R"(
    ALTER TABLE tokens ADD COLUMN requester TEXT;
    ALTER TABLE tokens ADD COLUMN issued INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE devices ADD COLUMN proven TEXT;
    UPDATE devices SET proven = (SELECT secret FROM accounts WHERE accounts.id = devices.account);
    CREATE TABLE misses (
        key TEXT PRIMARY KEY,
        count INTEGER NOT NULL,
        last INTEGER NOT NULL
    );
    )",
    // The store's orders that have been delivered, each once.
    R"(
    CREATE TABLE orders (
        id TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts(id),
        item TEXT NOT NULL,
        delivered INTEGER NOT NULL
    );
    )",
    // A mailed code serves every device that asked for one of its address while both live, so the devices that ask
    // are kept apart from the codes, each with its own misses.
    R"(
    CREATE TABLE token_asks (
        address TEXT NOT NULL,
        purpose TEXT NOT NULL,
        requester TEXT NOT NULL,
        expires INTEGER NOT NULL,
        misses INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (address, purpose, requester)
    );
    INSERT OR IGNORE INTO token_asks (address, purpose, requester, expires, misses)
        SELECT address, purpose, requester, expires, misses FROM tokens WHERE used = 0 AND requester IS NOT NULL;
    )",
    // The devices that have shown an account's password, or its mailbox, are known to it: their wrong guesses are
    // counted apart from those of strangers.
    R"(
    CREATE TABLE known_devices (
        account INTEGER NOT NULL REFERENCES accounts(id),
        device TEXT NOT NULL,
        PRIMARY KEY (account, device)
    );
    INSERT INTO known_devices (account, device)
        SELECT d.account, d.id FROM devices d JOIN accounts a ON a.id = d.account WHERE a.login IS NOT NULL;
    )",
    // When the latest new accounts were made, so that a flood of new devices makes only so many in a while, however
    // often the server starts again.
    R"(
    CREATE TABLE new_accounts (
        made INTEGER NOT NULL
    );
    )",
    // The mails written lately and the device each was written for, so that neither one device nor all of them
    // together fill the mail folder, however often the server starts again.
    R"(
    CREATE TABLE mails (
        requester TEXT NOT NULL,
        sent INTEGER NOT NULL
    );
    CREATE INDEX mails_by_requester ON mails(requester, sent);
    )",
    // The chain that a paid order starts and the village it goes to, until the chain's file has been written: the file
    // is written after the order commits, and a process that ended in between leaves the chain to be started from here.
    R"(
    ALTER TABLE orders ADD COLUMN chain TEXT;
    ALTER TABLE orders ADD COLUMN village TEXT;
    )",
    // The ledger: every credit that the server grants, numbered in the order granted. An entry waits until a snapshot
    // of its village holds it, and is kept from then on; a chain's day is claimed once the village has taken it from
    // its alert. A day's entry carries its chain as it stood after the grant, which a chain's file that was not written
    // follows. The orders delivered before there was a ledger are in their villages.
    R"(
    CREATE TABLE ledger (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        village TEXT NOT NULL,
        kind TEXT NOT NULL,
        key TEXT NOT NULL,
        step INTEGER,
        rewards TEXT NOT NULL DEFAULT '[]',
        state TEXT NOT NULL DEFAULT 'waiting',
        chain TEXT,
        granted INTEGER NOT NULL
    );
    CREATE INDEX ledger_by_village ON ledger(village, kind, state);
    CREATE UNIQUE INDEX ledger_by_order ON ledger(key) WHERE kind = 'order';
    ALTER TABLE villages ADD COLUMN ledger_mark INTEGER NOT NULL DEFAULT 0;
    INSERT INTO ledger (village, kind, key, state, granted)
        SELECT COALESCE(village, ''), 'order', id, 'kept', delivered FROM orders;
    )",
};

} // namespace

const std::vector<std::string_view>& serverSchema() {
    return kSteps;
}

} // namespace zanderly::sandbox
