#pragma once

// Keys pressed into the desktop's input stream, as a user's keyboard does.
namespace pairlink::outside {

// F4 down and up.
void pressF4();

}  // namespace pairlink::outside
