#include "ui/qt_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The texts of a menu as the pupil reads them: no "&" marking the access key, no shortcut.
QStringList menuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

class QtFrenchTexts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(velinor::installQtFrenchTranslations(*QCoreApplication::instance()));
    }
    // The other window tests of this run see the library as it was.
    void TearDown() override {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(
            QString(), Qt::FindDirectChildrenOnly));
    }
};

TEST_F(QtFrenchTexts, AnswerBoxMenuIsInFrench) {
    QLineEdit answer;
    answer.setText(QStringLiteral("propanol"));
    const std::unique_ptr<QMenu> menu(answer.createStandardContextMenu());
    const QStringList texts = menuTexts(*menu);
    for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}) {
        EXPECT_FALSE(texts.contains(QString::fromLatin1(english)))
            << texts.join(", ").toStdString();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Coller"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Copier"))) << texts.join(", ").toStdString();
}

// The drill's own boxes keep the words it gives them.
TEST_F(QtFrenchTexts, DrillsOwnButtonTextsStayAsTheyAre) {
    QMessageBox seriesEnd(QMessageBox::NoIcon, QStringLiteral("Série terminée"),
                          QStringLiteral("Choisi une autre série!!"), QMessageBox::Ok);
    EXPECT_EQ(seriesEnd.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
              QStringLiteral("OK"));
}

} // namespace
