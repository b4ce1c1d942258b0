#include "ui/progress_menu.h"

#include "core/drill/progress_series.h"
#include "core/text/windows1252_literal.h"
#include "paint/text_codec.h"
#include "ui/Main.h"
#include "ui/progress_window.h"
#include "ui/review_window.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace {

using velinor::operator""_w1252;

const std::string kRevisionLabel = "Mes révisions"_w1252;
const std::string kReviewLabel = "Réviser ces molécules"_w1252;

} // namespace

ProgressMenu::ProgressMenu(TMainForm& form, velinor::QuestionCycle& cycle,
                           velinor::DrillContext& data, QMenuBar& bar)
    : QObject(&form), m_form(form), m_cycle(cycle), m_data(data), m_file(data.progressFile) {
    QMenu* menu = bar.addMenu(QStringLiteral("&Séries"));
    menu->setObjectName(QStringLiteral("SeriesMenu"));
    QAction* revision = menu->addAction(QStringLiteral("Mes &révisions"));
    revision->setObjectName(QStringLiteral("RevisionItem"));
    connect(revision, &QAction::triggered, this, &ProgressMenu::startRevision);
    m_seriesOfTen = menu->addAction(QStringLiteral("Série de &10"));
    m_seriesOfTen->setObjectName(QStringLiteral("SeriesOfTenItem"));
    m_seriesOfTen->setCheckable(true);
    connect(m_seriesOfTen, &QAction::toggled, this,
            [this](bool on) { m_cycle.setSeriesOfTen(on); });
    menu->addSeparator()->setObjectName(QStringLiteral("SeriesSeparator"));
    QAction* mastery = menu->addAction(QStringLiteral("Mes &progrès"));
    mastery->setObjectName(QStringLiteral("MasteryItem"));
    connect(mastery, &QAction::triggered, this, &ProgressMenu::showMastery);

    m_cycle.setAnswerObserver([this](const velinor::JudgedAnswer& answer) {
        report(m_file.record(velinor::AnswerRecord{velinor::answerDateNow(), answer.series,
                                                   answer.name, answer.typed, answer.right}));
    });
}

ProgressMenu::~ProgressMenu() {
    m_cycle.setAnswerObserver({});
}

void ProgressMenu::ensureLoaded() {
    report(m_file.load());
}

void ProgressMenu::report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Velinor"),
                        velinor::fromWindows1252(problem), QMessageBox::Ok, &m_form);
        box.exec();
    }
}

void ProgressMenu::seriesEnded() {
    m_lastMissed = m_cycle.missed();
    if (m_lastMissed.empty()) {
        return;
    }
    if (m_review == nullptr) {
        m_review = new ReviewWindow(&m_form, [this] { reviewMissed(); });
    }
    m_review->showMissed(m_lastMissed);
}

void ProgressMenu::reviewMissed() {
    std::vector<std::uint32_t> lines;
    for (const velinor::MissedQuestion& question : m_lastMissed) {
        lines.push_back(question.line);
    }
    m_form.startSeries(velinor::SeriesKind::Review, std::move(lines), kReviewLabel);
}

void ProgressMenu::startRevision() {
    ensureLoaded();
    if (!m_data.bank) {
        return;
    }
    std::vector<std::uint32_t> lines = velinor::revisionLines(*m_data.bank, m_file.progress());
    if (lines.empty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Mes révisions"),
                        m_file.progress().answerCount() == 0
                            ? QStringLiteral("Tu n'as encore répondu à aucune question : choisis "
                                             "une famille dans la liste pour commencer.")
                            : QStringLiteral("Rien à réviser : chaque molécule que tu as vue a été "
                                             "nommée juste deux fois de suite."),
                        QMessageBox::Ok, &m_form);
        box.setObjectName(QStringLiteral("NothingToRevise"));
        box.exec();
        return;
    }
    if (m_cycle.seriesOfTen() && lines.size() > velinor::kSampleSize) {
        lines.resize(velinor::kSampleSize);
    }
    m_form.startSeries(velinor::SeriesKind::Revision, std::move(lines), kRevisionLabel);
}

void ProgressMenu::showMastery() {
    ensureLoaded();
    if (!m_data.bank) {
        return;
    }
    if (m_mastery == nullptr) {
        m_mastery = new ProgressWindow(&m_form);
    }
    m_mastery->showMastery(velinor::familyMastery(*m_data.bank, m_file.progress()),
                           m_file.progress().answerCount());
}
