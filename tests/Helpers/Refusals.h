#pragma once

#include "Helpers/Storages.h"

/// What the constructor reports about these arguments, having checked that it leaves the value
/// empty.
template <class T, class... Arguments>
Lines RefusalOf(const Arguments &...arguments)
{
    return ReportsOf([&] { EXPECT_EQ(EntriesOf(T(arguments...)), EntriesOf(T())); });
}
