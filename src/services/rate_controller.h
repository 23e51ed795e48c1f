#pragma once

#include <string>

#include "runtime/callback.h"
#include "runtime/launch.h"
#include "services/vocabulary.h"

namespace services {

/// The rating prompt, and the way to the store's review page.
class RateController final : public Service<RateController> {
public:
    enum class Answer { NotAsked = 0, RateNow = 1, Later = 2 };

    /// The app's id in the App Store, and its package id on Android.
    void init(std::string_view storeId, std::string_view packageId);

    /// Asks for a rating, unless this version has one or the device has no alerts.
    void show(Callback<Answer> onAnswer = {});
    void goRate() const;
    bool isRated() const;

private:
    void settle(Answer answer);

    std::string reviewPage_;
    Callback<Answer> onAnswer_;
};

}  // namespace services
