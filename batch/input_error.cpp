#include "input_error.h"

namespace pondrix::batch {

std::string InputError::Describe(const std::string& fileName) const
{
    std::string text = fileName + ": row " + std::to_string(row_);
    if (column_ > 0 || !columnName_.empty())
        text += ", column";
    if (column_ > 0)
        text += " " + std::to_string(column_);
    if (!columnName_.empty())
        text += " '" + columnName_ + "'";
    return text + ": " + what();
}

}  // namespace pondrix::batch
