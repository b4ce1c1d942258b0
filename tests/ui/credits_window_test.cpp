#include "ui/Unit2.h"

#include "modal_closer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ControlPlace {
    const char* name;
    QRect geometry;
};

class CreditsControlTest : public ::testing::TestWithParam<ControlPlace> {};

TEST_P(CreditsControlTest, ControlSitsAtItsPlace) {
    Tqui window;
    window.show();
    const auto* control = window.findChild<QWidget*>(QString::fromLatin1(GetParam().name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), GetParam().geometry);
}

// The version label and the credit text size themselves; only their left-top corner
// and the credit's width are fixed.
INSTANTIATE_TEST_SUITE_P(Credits, CreditsControlTest,
                         ::testing::Values(ControlPlace{"ProgramIcon", QRect(2, 10, 240, 180)},
                                           ControlPlace{"OKButton", QRect(343, 191, 50, 27)}),
                         [](const ::testing::TestParamInfo<ControlPlace>& info) {
                             return std::string(info.param.name);
                         });

TEST(CreditsWindow, BorderlessWithItsTexts) {
    Tqui window;
    window.show();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.size(), QSize(446, 222));
    EXPECT_EQ(window.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));

    const auto* version = window.findChild<QLabel*>("Label1");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), " Version 2 le 9 IV 1997 ");
    EXPECT_EQ(version->pos(), QPoint(312, 165));

    const auto* credit = window.findChild<QLabel*>("ProductName");
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->pos(), QPoint(292, 40));
    EXPECT_EQ(credit->width(), 130);
    EXPECT_TRUE(credit->wordWrap());
    EXPECT_TRUE(credit->font().bold());
    EXPECT_FALSE(credit->text().isEmpty());
    EXPECT_LE(credit->geometry().bottom(), version->y());

    const auto* ok = window.findChild<QPushButton*>("OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "   VU");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(ok->font().bold());
}

TEST(CreditsWindow, ShownModallyAtItsPlaceEscDoesNothingEnterCloses) {
    Tqui window;
    QPoint shownAt;
    bool modal = false;
    bool visibleAfterEsc = false;
    QString focused;
    ModalCloser closer([&](QWidget* shown) {
        shownAt = shown->pos();
        modal = shown == &window && window.isModal();
        QWidget* focus = window.focusWidget();
        focused = focus != nullptr ? focus->objectName() : QString();
        QTest::keyClick(focus, Qt::Key_Escape);
        visibleAfterEsc = window.isVisible();
        QTest::keyClick(focus, Qt::Key_Return);
    });
    window.showModally();
    EXPECT_EQ(closer.handled(), 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(shownAt, QPoint(205, 155));
    EXPECT_EQ(focused, "OKButton");
    EXPECT_TRUE(visibleAfterEsc);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(CreditsWindow, ClickOnVuClosesAndTheNextShowingIsAtTheSamePlace) {
    Tqui window;
    for (int showing = 0; showing < 2; ++showing) {
        QPoint shownAt;
        ModalCloser closer([&](QWidget* shown) {
            shownAt = shown->pos();
            shown->move(10, 10);
            QTest::mouseClick(window.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        });
        window.showModally();
        EXPECT_EQ(closer.handled(), 1) << showing;
        EXPECT_EQ(shownAt, QPoint(205, 155)) << showing;
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
