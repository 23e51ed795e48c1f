/*
 * Holds the look of a native ad with defaults for every field, and writes it as the JSON text that
 * `AdmobBridge::initNative` sends.
 */
#pragma once

#include "device/value.h"

namespace native {

/// How a native ad should look. Colours are RGB.
struct AdmobNativeAdOption {
    enum Orientation : int { ORIENTATION_ANY, ORIENTATION_PORTRAIT, ORIENTATION_LANDSCAPE };
    enum Ratio : int { RATIO_ANY, RATIO_LANDSCAPE, RATIO_PORTARIT, RATIO_SQUARE };

    int background = 0xFFFFFF;
    int buttonBackground = 0x339999;
    int buttonTextColor = 0xFFFFFF;
    Orientation imagePreferredOrientation = ORIENTATION_ANY;
    Ratio mediaRatio = RATIO_ANY;
    int count = 1;

    std::string toJSON() const {
        // Enums go out as plain numbers counted from 0, so reordering them would change what is
        // sent: a square ratio is 3.
        const device::Value::Record fields{
            {"background", background},           {"buttonBackground", buttonBackground},
            {"buttonTextColor", buttonTextColor}, {"orientation", int{imagePreferredOrientation}},
            {"ratio", int{mediaRatio}},           {"count", count}};
        return device::Value(fields).toJson();
    }
};

}  // namespace native
