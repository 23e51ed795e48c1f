#include "core/save_place.h"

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
    }

    std::optional<std::string> read(std::string_view key) const override { return files_.read(pathOf(key)); }

    void write(std::string_view key, std::string_view value) override {
        if (lacksVersion_) writeVersion();  // or the next launch would wipe this value
        files_.write(pathOf(key), value);
    }

    std::vector<std::string> keys() const override {
        constexpr std::string_view ENDING = ".txt";
        std::vector<std::string> keys;
        for (std::string& name : files_.list(FOLDER)) {
            if (name.ends_with(ENDING)) keys.push_back(name.substr(0, name.size() - ENDING.size()));
        }
        return keys;
    }

private:
    static constexpr std::string_view FOLDER = "data/";
    static constexpr std::string_view VERSION_FILE = "data/version";

    static std::string pathOf(std::string_view key) { return concat(FOLDER, key, ".txt"); }

    void wipe() {
        for (const std::string& name : files_.list(FOLDER)) {
            if (const std::string path = concat(FOLDER, name); path != VERSION_FILE) files_.remove(path);
        }
        writeVersion();
    }

    void writeVersion() { lacksVersion_ = !files_.write(VERSION_FILE, VERSION); }

    device::Files& files_ = device::current().storage();
    bool lacksVersion_ = false;
};

class LocalStorePlace final : public SavePlace {
public:
    LocalStorePlace() {
        if (store_["version"] == VERSION) return;
        store_.set("version", VERSION);
        store_.set("fdata", device::Value::Record());
        store_.flush();
    }

    std::optional<std::string> read(std::string_view key) const override { return store_["fdata"][key].text(); }

    void write(std::string_view key, std::string_view value) override {
        device::Value before = store_["fdata"];
        device::Value after = before;
        after.set(key, value);
        store_.set("fdata", std::move(after));
        if (!store_.flush()) store_.set("fdata", std::move(before));
    }

    std::vector<std::string> keys() const override {
        std::vector<std::string> keys;
        if (const auto* fields = store_["fdata"].record()) {
            for (const auto& [key, value] : *fields) keys.push_back(key);
        }
        return keys;
    }

private:
    device::LocalStore& store_ = device::LocalStore::open("frolvane_data");
};

}  // namespace

std::unique_ptr<SavePlace> SavePlace::inFiles() {
    return std::make_unique<FilePlace>();
}

std::unique_ptr<SavePlace> SavePlace::inLocalStore() {
    return std::make_unique<LocalStorePlace>();
}

}  // namespace core
