#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "bake/files.h"

/// The small languages inside attributes.
namespace bake {

/// A value that cannot be understood. Whoever knows its element turns it into a `Fault`.
struct BadValue : std::runtime_error {
    using runtime_error::runtime_error;
};

using Matrix = cairo_matrix_t;
constexpr Matrix IDENTITY{1, 0, 0, 1, 0, 0};
/// `inner` first, then `outer`.
Matrix operator*(const Matrix& outer, const Matrix& inner);
/// As the value of a `transform`.
std::string toText(const Matrix& matrix);
std::string toText(double number);

constexpr std::string_view SPACES = " \t\r\n";
std::string_view trim(std::string_view text, std::string_view unwanted = SPACES);
/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);
/// The place of `word` among the `choices`.
int parseChoice(std::string_view word, std::span<const std::string_view> choices);

double parseNumber(std::string_view text);
Matrix parseTransform(std::string_view text);
stored::Rgba parseColour(std::string_view text);

// Frames are those of a clip that has `length` of them.
int parseFrame(std::string_view text, int length);
/// "1 4-9", as one flag for each frame.
std::vector<bool> parseFrames(std::string_view text, int length);
/// "open:1 shut:12"
std::vector<stored::Label> parseLabels(std::string_view text, int length);
/// "1; 12 y=-40 ease=out; 24"
std::vector<stored::Key> parseKeys(std::string_view text, int length);

}  // namespace bake
