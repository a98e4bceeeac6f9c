#include "block_model.h"

namespace tolmar {

BlockModel::BlockModel()
{
    // Start values: numbers 0; texts 0..9999 hold "0", 10000..20000 stay empty.
    const QString zero = QStringLiteral("0");
    for (int i = 0; i <= 9999; ++i)
        Block_Text(i) = zero;
}

} // namespace tolmar
