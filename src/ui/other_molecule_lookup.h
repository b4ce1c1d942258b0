#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <string>

class QProcess;

namespace velinor {

// Names and draws a molecule the bank does not hold, for the correction of a wrong answer.
// The drill itself carries no chemistry library: it asks the teacher's tool, installed
// beside it with the chemistry, to judge the same answer in its place, in a process of
// its own so that the window never waits. Without the tool nothing happens, and the
// correction keeps the sentence it already shows.
class OtherMoleculeLookup : public QObject {
    Q_OBJECT

public:
    explicit OtherMoleculeLookup(QObject* parent);
    ~OtherMoleculeLookup() override;

    // The tool that names and draws, or empty when none is at hand.
    static QString toolProgram();

    // Judges `answer` to the question `expected` (Windows-1252) in the bank folder; a
    // lookup still running is dropped first.
    void start(const std::string& expected, const std::string& answer,
               const std::filesystem::path& bankFolder);
    // Drops the running lookup, whose answer would come too late.
    void cancel();

signals:
    // The tool's sentence and a code drawing the molecule, both Windows-1252.
    void found(const std::string& sentence, const std::string& code);

private:
    void finished();

    QProcess* m_process = nullptr;
};

} // namespace velinor
