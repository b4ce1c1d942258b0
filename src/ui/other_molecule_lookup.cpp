#include "ui/other_molecule_lookup.h"

#include "paint/text_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace velinor {

namespace {

#ifdef _WIN32
constexpr auto kToolName = "velinor-tool.exe";
#else
constexpr auto kToolName = "velinor-tool";
#endif

// A line of the tool's output: « verdict TAB SMILES TAB sentence TAB code ».
constexpr int kColumns = 4;

} // namespace

OtherMoleculeLookup::OtherMoleculeLookup(QObject* parent) : QObject(parent) {}

OtherMoleculeLookup::~OtherMoleculeLookup() {
    cancel();
}

QString OtherMoleculeLookup::toolProgram() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kToolName));
    if (QFileInfo(beside).isExecutable()) {
        return beside;
    }
#ifdef VELINOR_BUILD_TREE_TOOL
    // The build tree keeps the tool in a folder of its own.
    if (QFileInfo(QStringLiteral(VELINOR_BUILD_TREE_TOOL)).isExecutable()) {
        return QStringLiteral(VELINOR_BUILD_TREE_TOOL);
    }
#endif
    return QStandardPaths::findExecutable(QStringLiteral("velinor-tool"));
}

void OtherMoleculeLookup::start(const std::string& expected, const std::string& answer,
                                const std::filesystem::path& bankFolder) {
    cancel();
    const QString program = toolProgram();
    if (program.isEmpty()) {
        return;
    }
    m_process = new QProcess(this);
    m_process->setProgram(program);
    m_process->setArguments({QStringLiteral("judge"), QStringLiteral("--code"),
                             QString::fromStdWString(bankFolder.wstring())});
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, &QProcess::finished, this, &OtherMoleculeLookup::finished);
    m_process->start();
    const QString line =
        fromWindows1252(expected) + QLatin1Char('\t') + fromWindows1252(answer) + QLatin1Char('\n');
    m_process->write(line.toUtf8());
    m_process->closeWriteChannel();
}

void OtherMoleculeLookup::cancel() {
    if (!m_process) {
        return;
    }
    QProcess* process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    process->kill();
    process->waitForFinished(1000);
    process->deleteLater();
}

void OtherMoleculeLookup::finished() {
    QProcess* process = m_process;
    m_process = nullptr;
    process->deleteLater();
    if (process->exitStatus() != QProcess::NormalExit) {
        return;
    }
    const QString output = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
    const QStringList columns = output.split(QLatin1Char('\t'));
    if (columns.size() != kColumns || columns[3].isEmpty()) {
        return;
    }
    // A code or a sentence Windows-1252 cannot hold is no text of ours.
    const auto code = toWindows1252(columns[3]);
    const auto sentence = toWindows1252(columns[2]);
    if (!code || !sentence || sentence->empty()) {
        return;
    }
    emit found(*sentence, *code);
}

} // namespace velinor
