#pragma once

#include "core/bank/question_bank.h"

#include <QAbstractListModel>
#include <QCache>
#include <QImage>

#include <cstddef>
#include <optional>
#include <vector>

namespace velinor::prof {

// The molecules of one family of a bank, or of the whole bank, in file order: each
// molecule's name beside its picture as the pupil sees it. Pictures are drawn when a row
// is first shown and a few hundred are kept, so a large bank opens at once.
class BankListModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int kLineRole = Qt::UserRole; // the line of formule.txt, from 1

    explicit BankListModel(QObject* parent = nullptr);

    // `family` none: every molecule of the bank. The bank outlives the model's use of it.
    void show(const QuestionBank* bank, std::optional<std::size_t> family, qreal pixelRatio);

    // The row of line `lineNumber`, if it is shown.
    std::optional<int> rowOfLine(std::size_t lineNumber) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const QuestionBank* m_bank = nullptr;
    std::vector<std::size_t> m_lines; // indexes into the bank's lines
    qreal m_pixelRatio = 1.0;
    mutable QCache<std::size_t, QImage> m_pictures{300};
};

} // namespace velinor::prof
