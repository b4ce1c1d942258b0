#include "prof/teacher_window.h"

#include "core/drawing/drawing_surface.h"
#include "core/text/velinor_error.h"
#include "paint/text_codec.h"
#include "prof/add_panel.h"
#include "prof/bank_list_model.h"
#include "prof/check_window.h"
#include "prof/class_folder_dialog.h"
#include "prof/folder_path.h"
#include "prof/line_dialog.h"
#include "prof/line_edit_command.h"
#include "prof/name_rule_dialog.h"
#include "prof/prof_look.h"
#include "prof/sheet_dialog.h"
#include "teacher/bank_report.h"
#include "teacher/worksheet.h"
#include "ui/bevel_panel.h"
#include "ui/window_fonts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

namespace velinor::prof {

namespace {

constexpr const char* kFolderKey = "dossier";
constexpr const char* kTitle = "Velinor \u2014 professeur";

} // namespace

TeacherWindow::TeacherWindow(std::filesystem::path ownFolder, QSettings& settings)
    : m_ownFolder(std::move(ownFolder)), m_settings(settings),
      m_open([](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }) {
    setWindowTitle(QString::fromUtf8(kTitle));
    m_undo = new QUndoStack(this);

    auto* content = new QWidget(this);
    setDrillLook(*content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createToolBar());

    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(12, 8, 12, 8);
    columns->setSpacing(20);
    layout->addLayout(columns, 1);

    auto* bankColumn = new QVBoxLayout;
    columns->addLayout(bankColumn, 1);
    auto* familyRow = new QHBoxLayout;
    auto* familyLabel = new QLabel(QStringLiteral("&Famille :"), content);
    m_family = new QComboBox(content);
    m_family->setObjectName(QStringLiteral("famille"));
    m_family->setFont(courierFont(16));
    m_family->setMinimumWidth(300);
    familyLabel->setBuddy(m_family);
    familyRow->addWidget(familyLabel);
    familyRow->addWidget(m_family);
    familyRow->addStretch(1);
    bankColumn->addLayout(familyRow);

    m_model = new BankListModel(this);
    m_molecules = new QListView(content);
    m_molecules->setObjectName(QStringLiteral("molecules"));
    m_molecules->setModel(m_model);
    m_molecules->setIconSize(QSize(kPictureWidth, teacher::kDrawnBandHeight));
    m_molecules->setSpacing(0);
    m_molecules->setAlternatingRowColors(true);
    m_molecules->setSelectionMode(QAbstractItemView::SingleSelection);
    m_molecules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWhiteField(*m_molecules);
    bankColumn->addWidget(m_molecules, 1);

    auto* lineButtons = new QHBoxLayout;
    m_mend = new QPushButton(QStringLiteral("&Corriger la ligne…"), content);
    m_mend->setObjectName(QStringLiteral("corriger"));
    m_remove = new QPushButton(QStringLiteral("&Supprimer la ligne"), content);
    m_remove->setObjectName(QStringLiteral("supprimer"));
    lineButtons->addWidget(m_mend);
    lineButtons->addWidget(m_remove);
    lineButtons->addStretch(1);
    bankColumn->addLayout(lineButtons);

    m_addPanel = new AddPanel(content);
    columns->addWidget(m_addPanel, 0);
    setCentralWidget(content);

    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName(QStringLiteral("dossier"));
    m_countLabel = new QLabel(this);
    statusBar()->setFont(arialFont(13));
    statusBar()->addWidget(m_folderLabel, 1);
    statusBar()->addPermanentWidget(m_countLabel);

    createMenu();

    connect(m_family, &QComboBox::currentIndexChanged, this, &TeacherWindow::familyChosen);
    connect(m_molecules, &QListView::activated, this, &TeacherWindow::mendSelectedLine);
    connect(m_mend, &QPushButton::clicked, this, &TeacherWindow::mendSelectedLine);
    connect(m_remove, &QPushButton::clicked, this, &TeacherWindow::removeSelectedLine);
    connect(m_addPanel, &AddPanel::added, this, &TeacherWindow::lineAdded);
    connect(m_addPanel, &AddPanel::duplicateFound, this,
            [this](std::size_t line) { showLine(line); });
    // Undoing and redoing write formule.txt: the list shows the file as it now is.
    connect(m_undo, &QUndoStack::indexChanged, this, [this] {
        const auto selected = selectedLine();
        reload();
        if (selected) {
            showLine(*selected);
        }
    });

    // The teacher comes to add molecules: the field is ready for typing.
    m_addPanel->moleculeEdit()->setFocus();
    resize(1280, 860);
    const QString remembered = m_settings.value(QLatin1String(kFolderKey)).toString();
    if (!remembered.isEmpty() && std::filesystem::is_directory(filePath(remembered))) {
        openFolder(filePath(remembered));
    } else {
        openFolder(m_ownFolder);
    }
}

TeacherWindow::~TeacherWindow() {
    // Children outlive their window's members: the undo stack, which reloads the bank when
    // emptied, goes first, and the list and the add panel let go of the bank.
    disconnect(m_undo, nullptr, this, nullptr);
    delete m_undo;
    m_model->show(nullptr, std::nullopt, 1.0);
    m_addPanel->setBank({}, nullptr);
}

QWidget* TeacherWindow::createToolBar() {
    auto* bar = new BevelPanel(nullptr, BevelPanel::Bevel::Raised, BevelPanel::Bevel::None, 1);
    bar->setObjectName(QStringLiteral("SpeedBar"));
    bar->setFont(arialFont(13));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);
    const auto button = [bar, row](const QString& caption, auto slot, QObject* receiver) {
        auto* pushButton = new QPushButton(caption, bar);
        pushButton->setFocusPolicy(Qt::NoFocus);
        QObject::connect(pushButton, &QPushButton::clicked, receiver, slot);
        row->addWidget(pushButton);
        return pushButton;
    };
    button(QStringLiteral("Ouvrir un dossier de classe…"), [this] { chooseClassFolder(); }, this);
    button(QStringLiteral("Mon dossier"), [this] { openFolder(m_ownFolder); }, this);
    button(QStringLiteral("Préparer un dossier de classe…"), [this] { prepareClassFolder(); }, this);
    button(QStringLiteral("Vérifier la banque"), [this] { checkBank(); }, this);
    button(QStringLiteral("Faire des fiches…"), [this] { makeSheets(); }, this);
    button(QStringLiteral("Noms acceptés…"), [this] { chooseNameRule(); }, this);
    auto* undo = button(QStringLiteral("Annuler"), [this] { m_undo->undo(); }, this);
    undo->setEnabled(false);
    connect(m_undo, &QUndoStack::canUndoChanged, undo, &QPushButton::setEnabled);
    connect(m_undo, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
        undo->setToolTip(QStringLiteral("Annuler %1").arg(text));
    });
    row->addStretch(1);
    auto* label = new QLabel(QStringLiteral("Chimie organique"), bar);
    label->setFont(arialFont(11));
    row->addWidget(label);
    return bar;
}

void TeacherWindow::createMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    file->addAction(QStringLiteral("&Ouvrir un dossier de classe…"), this,
                    &TeacherWindow::chooseClassFolder);
    file->addAction(QStringLiteral("&Mon dossier"), this, [this] { openFolder(m_ownFolder); });
    file->addAction(QStringLiteral("&Préparer un dossier de classe…"), this,
                    &TeacherWindow::prepareClassFolder);
    file->addSeparator();
    file->addAction(QStringLiteral("Faire des &fiches…"), this, &TeacherWindow::makeSheets);
    file->addSeparator();
    file->addAction(QStringLiteral("&Quitter"), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edition"));
    QAction* undo = m_undo->createUndoAction(this, QStringLiteral("&Annuler"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_undo->createRedoAction(this, QStringLiteral("&Rétablir"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Corriger la ligne…"), this, &TeacherWindow::mendSelectedLine);
    QAction* remove = edit->addAction(QStringLiteral("&Supprimer la ligne"), this,
                                      &TeacherWindow::removeSelectedLine);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_molecules->addAction(remove);

    QMenu* bank = menuBar()->addMenu(QStringLiteral("&Banque"));
    bank->addAction(QStringLiteral("&Vérifier la banque"), this, [this] { checkBank(); });
    bank->addAction(QStringLiteral("&Noms acceptés…"), this, &TeacherWindow::chooseNameRule);
}

void TeacherWindow::chooseClassFolder() {
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Choisir un dossier de classe"), displayPath(m_folder));
    if (!chosen.isEmpty()) {
        openFolder(filePath(chosen));
    }
}

void TeacherWindow::openFolder(const std::filesystem::path& folder) {
    if (folder != m_folder) {
        // Undoing in one folder what was done in another would write the wrong bank.
        m_undo->clear();
    }
    m_folder = folder;
    if (folder == m_ownFolder) {
        m_settings.remove(QLatin1String(kFolderKey));
    } else {
        m_settings.setValue(QLatin1String(kFolderKey), displayPath(folder));
    }
    setWindowTitle(QStringLiteral("%1 \u2014 %2")
                       .arg(QString::fromUtf8(kTitle), displayPath(folder)));
    reload();
}

void TeacherWindow::reload() {
    const int family = m_family->currentIndex();
    try {
        m_bank = loadQuestionBank(m_folder);
        m_bankRead = true;
        m_folderLabel->setText(displayPath(m_folder));
    } catch (const VelinorError& error) {
        m_bank = {};
        m_bankRead = false;
        m_folderLabel->setText(
            QStringLiteral("%1 : %2 Choisissez un autre dossier, ou préparez-y un dossier de "
                           "classe.")
                .arg(displayPath(m_folder), fromWindows1252(error.what())));
    }
    const QSignalBlocker blocker(m_family);
    m_family->clear();
    m_family->addItem(QStringLiteral("(toutes les molécules)"));
    for (const auto& label : m_bank.familyLabels) {
        m_family->addItem(fromWindows1252(label));
    }
    m_family->setCurrentIndex(family >= 0 && family < m_family->count() ? family : 0);
    familyChosen();
    m_addPanel->setBank(m_bankRead ? m_folder : std::filesystem::path(), &m_bank);
    const std::size_t count = m_bank.formulaLines.empty() ? 0 : m_bank.formulaLines.size() - 1;
    m_countLabel->setText(count > 1 ? QStringLiteral("%1 molécules").arg(count)
                                    : QStringLiteral("%1 molécule").arg(count));
}

void TeacherWindow::familyChosen() {
    const int index = m_family->currentIndex();
    m_model->show(&m_bank,
                  index > 0 ? std::optional(static_cast<std::size_t>(index - 1)) : std::nullopt,
                  devicePixelRatioF());
    const bool any = m_model->rowCount() > 0;
    m_mend->setEnabled(any);
    m_remove->setEnabled(any);
}

bool TeacherWindow::showLine(std::size_t lineNumber) {
    auto row = m_model->rowOfLine(lineNumber);
    if (!row && m_family->currentIndex() != 0) {
        m_family->setCurrentIndex(0);
        row = m_model->rowOfLine(lineNumber);
    }
    if (!row) {
        return false;
    }
    const QModelIndex index = m_model->index(*row);
    m_molecules->setCurrentIndex(index);
    m_molecules->scrollTo(index);
    return true;
}

std::optional<std::size_t> TeacherWindow::selectedLine() const {
    const QModelIndex index = m_molecules->currentIndex();
    if (!index.isValid()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index.data(BankListModel::kLineRole).toULongLong());
}

std::string TeacherWindow::lineText(std::size_t lineNumber) const {
    return std::string(m_bank.formulaLines.line(lineNumber - 1));
}

void TeacherWindow::mendSelectedLine() {
    const auto line = selectedLine();
    if (!line) {
        return;
    }
    const std::string before = lineText(*line);
    LineDialog dialog(*line, before, this);
    if (dialog.exec() != QDialog::Accepted || dialog.line() == before) {
        return;
    }
    edit({*line, lineText(*line - 1), before, dialog.line()},
         QStringLiteral("la correction de la ligne %1").arg(*line));
}

void TeacherWindow::removeSelectedLine() {
    const auto line = selectedLine();
    if (!line) {
        return;
    }
    const std::string before = lineText(*line);
    edit({*line, lineText(*line - 1), before, std::nullopt},
         QStringLiteral("la suppression de « %1 »")
             .arg(fromWindows1252(std::string(splitFormulaLine(before).name))));
}

void TeacherWindow::edit(const teacher::LineEdit& change, const QString& description) {
    try {
        teacher::editFormulaLine(m_folder, change);
    } catch (const VelinorError& error) {
        editFailed(fromWindows1252(error.what()));
        return;
    }
    // Pushing reloads the list (indexChanged).
    m_undo->push(new LineEditCommand(m_folder, change, description,
                                     [this](const QString& message) { editFailed(message); }));
    if (change.after) {
        showLine(change.lineNumber);
    } else if (m_model->rowCount() > 0) {
        // The next line takes the place of the one removed.
        const std::size_t next = std::min<std::size_t>(change.lineNumber, m_bank.formulaLines.size());
        if (!showLine(next)) {
            m_molecules->setCurrentIndex(m_model->index(0));
        }
    }
}

void TeacherWindow::editFailed(const QString& message) {
    // Called from inside the undo stack: it is emptied once the stack is done.
    QTimer::singleShot(0, this, [this, message] {
        m_undo->clear();
        reload();
        QMessageBox::warning(this, QString::fromUtf8(kTitle), message);
    });
}

void TeacherWindow::lineAdded(std::size_t lineNumber, const std::string& above,
                              const std::string& line) {
    m_undo->push(new LineEditCommand(
        m_folder, {lineNumber, above, std::nullopt, line},
        QStringLiteral("l'ajout de « %1 »")
            .arg(fromWindows1252(std::string(splitFormulaLine(line).name))),
        [this](const QString& message) { editFailed(message); }));
    showLine(lineNumber);
}

CheckWindow* TeacherWindow::checkBank() {
    if (m_checkWindow == nullptr) {
        m_checkWindow = new CheckWindow(this);
        connect(m_checkWindow, &CheckWindow::formulaLineWanted, this, [this](std::size_t line) {
            if (showLine(line)) {
                activateWindow();
                mendSelectedLine();
                checkBank();
            }
        });
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_checkWindow->showReport(teacher::checkBankFolder(m_folder));
    QApplication::restoreOverrideCursor();
    m_checkWindow->show();
    m_checkWindow->raise();
    return m_checkWindow;
}

void TeacherWindow::prepareClassFolder() {
    ClassFolderDialog dialog(m_bankRead ? m_folder : std::filesystem::path(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    openFolder(dialog.folder());
    QStringList done;
    for (const auto& line : dialog.done()) {
        done << QString::fromStdString(line);
    }
    QMessageBox::information(
        this, QString::fromUtf8(kTitle),
        QStringLiteral("Le dossier de classe est prêt ; il est ouvert ici. Donnez aux élèves un "
                       "raccourci vers Velinor sur ce dossier.\n\n%1")
            .arg(done.join(QLatin1Char('\n'))));
}

void TeacherWindow::chooseNameRule() {
    NameRuleDialog dialog(m_folder, this);
    dialog.exec();
}

void TeacherWindow::makeSheets() {
    if (m_bank.familyLabels.empty()) {
        QMessageBox::information(this, QString::fromUtf8(kTitle),
                                 QStringLiteral("Ce dossier n'a pas de familles (famille.txt) : "
                                                "ouvrez un dossier qui a une banque."));
        return;
    }
    SheetDialog dialog(m_bank, m_open, this);
    if (m_family->currentIndex() > 0) {
        dialog.family()->setCurrentIndex(m_family->currentIndex() - 1);
    }
    dialog.exec();
}

} // namespace velinor::prof
