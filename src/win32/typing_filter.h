#pragma once

#include <windows.h>

namespace pairlink::win32 {

// Makes an edit box refuse typed characters that millisecondsEdit does not
// take (acceptsTypedCharacter); control characters such as backspace still
// reach it. The filter goes with the edit box when it is destroyed.
void filterTyping(HWND edit);

}  // namespace pairlink::win32
