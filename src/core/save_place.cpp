#include "core/save_place.h"

#include <algorithm>

#include "core/kept_aside.h"
#include "core/save_journal.h"
#include "core/vocabulary.h"
#include "device/device.h"
#include "device/files.h"
#include "device/local_store.h"
#include "runtime/log.h"

namespace core {
namespace {

constexpr std::string_view VERSION = "1.0.0";

class FilePlace final : public SavePlace {
public:
    FilePlace() {
        // A version that cannot be read is not known to be another one.
        const auto version = files_.read(VERSION_FILE);
        if (version ? *version != VERSION : !files_.exists(VERSION_FILE)) wipe();
        finishJournal();
    }

    std::optional<std::string> read(std::string_view key) const override {
        const auto pending = journal_.find(key);
        return pending == journal_.end() ? files_.read(pathOf(key)) : pending->second;
    }

    bool write(const Writes& writes) override {
        if (lacksVersion_) writeVersion();  // or the next launch would wipe these values
        // A single file is written whole already.
        if (writes.size() == 1 && journal_.empty())
            return files_.write(pathOf(writes.begin()->first), writes.begin()->second);

        // A journal that has not reached all its files yet is still to be finished, and this one finishes it too.
        Writes journal = writes;
        journal.merge(Writes(journal_));
        if (!files_.write(JOURNAL, journalText(journal))) return false;
        journal_ = std::move(journal);
        finish();
        return true;
    }

    std::vector<std::string> keys() const override {
        constexpr std::string_view ENDING = ".txt";
        std::vector<std::string> keys;
        for (std::string& name : files_.list(FOLDER)) {
            if (name.ends_with(ENDING)) keys.push_back(name.substr(0, name.size() - ENDING.size()));
        }
        for (const auto& [key, value] : journal_) {
            if (!files_.exists(pathOf(key))) keys.push_back(key);
        }
        return keys;
    }

    std::vector<std::string> texts() const override {
        std::vector<std::string> texts = SavePlace::texts();
        for (const auto& [key, value] : journal_) {
            if (auto replaced = files_.read(pathOf(key))) texts.push_back(std::move(*replaced));
        }
        return texts;
    }

private:
    static constexpr std::string_view FOLDER = "data/";
    static constexpr std::string_view VERSION_FILE = "data/version";
    /// The writes of a group that may not all have reached their files. It is written whole or not at all, so one that
    /// is there is whole, and one cut short was never there.
    static constexpr std::string_view JOURNAL = "data/journal";

    static std::string pathOf(std::string_view key) { return concat(FOLDER, key, ".txt"); }

    void wipe() {
        for (const std::string& name : files_.list(FOLDER)) {
            if (const std::string path = concat(FOLDER, name); path != VERSION_FILE) files_.remove(path);
        }
        writeVersion();
    }

    void writeVersion() { lacksVersion_ = !files_.write(VERSION_FILE, VERSION); }

    /// Brings to their files the writes of a group that the last launch stored and could not finish.
    void finishJournal() {
        const auto text = files_.read(JOURNAL);
        if (!text) return;
        if (auto journal = readJournal(*text)) {
            journal_ = std::move(*journal);
            finish();
        } else {
            warn("DataManager", "the unfinished save is damaged and left out");
            files_.remove(JOURNAL);
        }
    }

    /// Until every file is written, the journal stays, and reads go to it.
    void finish() {
        const bool written = std::ranges::all_of(
            journal_, [&](const auto& write) { return files_.write(pathOf(write.first), write.second); });
        if (written && files_.remove(JOURNAL)) journal_.clear();
    }

    device::Files& files_ = device::current().storage();
    bool lacksVersion_ = false;
    Writes journal_;
};

class LocalStorePlace final : public SavePlace {
public:
    LocalStorePlace() {
        if (store_["version"] == VERSION) return;
        store_.set("version", VERSION);
        store_.set("fdata", device::Value::Record());
        if (isKeptAside()) store_.flush();
    }

    std::optional<std::string> read(std::string_view key) const override { return store_["fdata"][key].text(); }

    /// The store is one file, written whole.
    bool write(const Writes& writes) override {
        if (!isKeptAside()) {
            warn("DataManager", "nothing is stored, because the damaged local store cannot be kept aside");
            return false;
        }
        device::Value before = store_["fdata"];
        device::Value after = before;
        for (const auto& [key, value] : writes) after.set(key, value);
        store_.set("fdata", std::move(after));
        if (store_.flush()) return true;
        store_.set("fdata", std::move(before));
        return false;
    }

    std::vector<std::string> keys() const override {
        std::vector<std::string> keys;
        if (const auto* fields = store_["fdata"].record()) {
            for (const auto& [key, value] : *fields) keys.push_back(key);
        }
        return keys;
    }

private:
    static constexpr std::string_view NAME = "frolvane_data";

    /// A store that could not be read is kept aside before it is first written over, as any damaged record is.
    bool isKeptAside() const {
        const auto& unreadable = store_.unreadable();
        return !unreadable || keepAside(NAME, *unreadable);
    }

    device::LocalStore& store_ = device::LocalStore::open(NAME);
};

}  // namespace

bool isKey(std::string_view key) {
    constexpr std::string_view ALLOWED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
    return !key.empty() && key.find_first_not_of(ALLOWED) == std::string_view::npos;
}

std::vector<std::string> SavePlace::texts() const {
    std::vector<std::string> texts;
    for (const std::string& key : keys()) {
        if (auto text = read(key)) texts.push_back(std::move(*text));
    }
    return texts;
}

std::unique_ptr<SavePlace> SavePlace::inFiles() {
    return std::make_unique<FilePlace>();
}

std::unique_ptr<SavePlace> SavePlace::inLocalStore() {
    return std::make_unique<LocalStorePlace>();
}

}  // namespace core
