/*
 * Serves a bank, or one family of it, to a Qt list view. A call to show picks the lines that pass
 * the family's filter and keeps only their indexes; rowCount and data then answer from those
 * indexes and fetch name, code and picture from the bank on demand. Indexes count from 0, while
 * the line numbers exchanged with callers count from 1.
 */
#include "prof/bank_list_model.h"

#include "core/bank/family_filter.h"
#include "paint/text_codec.h"
#include "prof/formula_picture.h"

#include <QPixmap>

#include <algorithm>

namespace velinor::prof {

BankListModel::BankListModel(QObject* parent) : QAbstractListModel(parent) {}

void BankListModel::show(const QuestionBank* bank, std::optional<std::size_t> family,
                         qreal pixelRatio) {
    beginResetModel();
    m_bank = bank;
    m_lines.clear();
    // Pictures are keyed by line index and drawn for one pixel ratio, so after a change of bank or
    // screen the old ones would be wrong.
    m_pictures.clear();
    m_pixelRatio = pixelRatio;
    if (bank != nullptr) {
        const FamilyFilter filter(family ? std::string_view(bank->familyCodes.at(*family))
                                         : std::string_view("tf"));
        // The first line of formule.txt is never a question.
        for (std::size_t i = 1; i < bank->formulaLines.size(); ++i) {
            if (filter.passes(bank->formulaLines.at(i).code)) {
                m_lines.push_back(i);
            }
        }
    }
    endResetModel();
}

std::optional<int> BankListModel::rowOfLine(std::size_t lineNumber) const {
    const auto found = std::lower_bound(m_lines.begin(), m_lines.end(), lineNumber - 1);
    if (found == m_lines.end() || *found != lineNumber - 1) {
        return std::nullopt;
    }
    return static_cast<int>(found - m_lines.begin());
}

int BankListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant BankListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || m_bank == nullptr ||
        static_cast<std::size_t>(index.row()) >= m_lines.size()) {
        return {};
    }
    const std::size_t line = m_lines[static_cast<std::size_t>(index.row())];
    const FormulaLine molecule = m_bank->formulaLines.at(line);
    switch (role) {
    case Qt::DisplayRole:
        return fromWindows1252(std::string(molecule.name));
    case Qt::ToolTipRole:
        return QStringLiteral("ligne %1 de formule.txt : %2")
            .arg(line + 1)
            .arg(fromWindows1252(std::string(molecule.code)));
    case Qt::DecorationRole: {
        if (QImage* cached = m_pictures.object(line)) {
            return QPixmap::fromImage(*cached);
        }
        auto* picture = new QImage(formulaBand(std::string(molecule.code), m_pixelRatio));
        // The pixmap is made before the insertion because the cache then owns the image and may
        // delete it.
        const QPixmap pixmap = QPixmap::fromImage(*picture);
        m_pictures.insert(line, picture);
        return pixmap;
    }
    case kLineRole:
        return static_cast<qulonglong>(line + 1);
    default:
        return {};
    }
}

} // namespace velinor::prof
