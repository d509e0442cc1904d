#pragma once

#include "tvcom/Exception.h"

/// The code of the library's exception that an operation throws; S_OK when it throws none.
HRESULT ThrownBy(auto&& operation)
{
    try {
        operation();
        return S_OK;
    } catch (const tvCOM::Exception& exception) {
        return exception.Result();
    }
}
