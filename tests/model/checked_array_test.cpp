#include "model/checked_array.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstring>
#include <new>

using namespace tolmar;

namespace {

struct Tables {
    Array1<float, 0, 4000> zeros{"zeros"};
    Array1<int, 1, 3> sevens{"sevens", 7};
    Array2<QString, 0, 3, 0, 500> texts{"texts"};
    Array1<QString, 0, 2> dashes{"dashes", QStringLiteral("-")};
};

} // namespace

TEST(CheckedArray, StartValuesInOrdinaryAndZeroedStorage)
{
    // A default QString is all zero bits: the zeroed storage relies on it.
    const QString empty;
    unsigned char bytes[sizeof(QString)];
    std::memcpy(bytes, static_cast<const void*>(&empty), sizeof bytes);
    for (unsigned char b : bytes)
        EXPECT_EQ(b, 0);

    auto plain = std::make_unique<Tables>();
    void* raw = ZeroedStorage::allocate(sizeof(Tables));
    auto* zeroed = new (raw) Tables;
    EXPECT_TRUE(ZeroedStorage::holds(&zeroed->texts, sizeof zeroed->texts));
    ZeroedStorage::endConstruction();
    EXPECT_FALSE(ZeroedStorage::holds(&zeroed->texts, 1));

    for (const Tables* t : {static_cast<const Tables*>(plain.get()), static_cast<const Tables*>(zeroed)}) {
        EXPECT_EQ(t->zeros(0), 0.0f);
        EXPECT_EQ(t->zeros(4000), 0.0f);
        EXPECT_EQ(t->sevens(1), 7);
        EXPECT_EQ(t->sevens(3), 7);
        EXPECT_TRUE(t->texts(3, 500).isNull());
        EXPECT_EQ(t->dashes(2), QStringLiteral("-"));
    }
    zeroed->texts(2, 7) = QStringLiteral("x");
    Tables copy = *zeroed;
    EXPECT_EQ(copy.texts(2, 7), QStringLiteral("x"));
    copy.texts(2, 7).clear();
    EXPECT_EQ(zeroed->texts(2, 7), QStringLiteral("x"));
    zeroed->~Tables();
    ZeroedStorage::release(raw);
}

TEST(CheckedArray, ZeroedStorageCoversOnlyItsBlock)
{
    void* raw = ZeroedStorage::allocate(64);
    const char* p = static_cast<const char*>(raw);
    EXPECT_TRUE(ZeroedStorage::holds(p, 64));
    EXPECT_TRUE(ZeroedStorage::holds(p + 60, 4));
    EXPECT_FALSE(ZeroedStorage::holds(p + 60, 8));
    EXPECT_FALSE(ZeroedStorage::holds(p - 4, 8));
    ZeroedStorage::release(raw);
    EXPECT_FALSE(ZeroedStorage::holds(p, 1));
}
