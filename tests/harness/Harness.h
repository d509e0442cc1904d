// All that a test usually needs.
#pragma once

#include "framework/Resources.h"
#include "res/ids/Strings.h"
#include "tests/harness/Fakes.h"
#include "tests/harness/Sandbox.h"
#include "tests/harness/User.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The code of the component error that an operation throws; S_OK when it throws none.
HRESULT ErrorOf(auto&& operation)
{
    try {
        operation();
        return S_OK;
    } catch (const _com_error& error) {
        return error.Error();
    }
}
