#include "app/display_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using velinor::DisplayEnvironment;

struct DisplayCase {
    const char* name;
    DisplayEnvironment environment;
    bool opens;
};

// A failing row is named, not dumped as bytes.
void PrintTo(const DisplayCase& row, std::ostream* out) {
    *out << row.name;
}

class DisplayCheck : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, SaysInFrenchWhenNoScreenCanBeOpened) {
    const auto missing = velinor::missingDisplay(GetParam().environment);
    EXPECT_EQ(!missing.has_value(), GetParam().opens);
    if (missing) {
        EXPECT_EQ(*missing, "aucun écran : ni DISPLAY ni WAYLAND_DISPLAY ne nomme un affichage ; "
                            "lancez Velinor depuis une session graphique");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplayCheck,
    ::testing::Values(DisplayCase{"Nothing", {}, false},
                      DisplayCase{"X11Session", {"", "", ":0", ""}, true},
                      DisplayCase{"WaylandSession", {"", "", "", "wayland-0"}, true},
                      DisplayCase{"XcbAskedWithoutX11", {"", "xcb", "", "wayland-0"}, false},
                      DisplayCase{"WaylandAskedWithoutIt", {"", "wayland", ":0", ""}, false},
                      DisplayCase{"FirstOfAListFallsBack", {"", "wayland;xcb", ":0", ""}, true},
                      DisplayCase{"OffscreenNeedsNoScreen", {"", "offscreen", "", ""}, true},
                      DisplayCase{"OptionWinsOverVariable", {"offscreen", "xcb", "", ""}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayEnvironment, ReadsTheGuiLibraryOptionsInBothSpellings) {
    const DisplayEnvironment joined = velinor::displayEnvironment({"-platform=minimal", "classe"});
    EXPECT_EQ(joined.platformOption, "minimal");
    const DisplayEnvironment apart =
        velinor::displayEnvironment({"--display", ":7", "--platform", "xcb"});
    EXPECT_EQ(apart.platformOption, "xcb");
    EXPECT_EQ(apart.x11Display, ":7");
    // After "--" an argument is a folder, whatever it looks like.
    EXPECT_EQ(velinor::displayEnvironment({"--", "-platform", "x"}).platformOption, "");
}

} // namespace
