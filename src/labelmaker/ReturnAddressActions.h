#pragma once
// The main window's return-address command (button cmdRetAddress and File > Return Address
// Labels): a sheet of 80 labels from the first three typed lines, or the waiting state
// that asks for them.
#include "labelmaker/MainFormState.h"

class Platform;
class PrintDevice;

namespace labelmaker {

// Returns the number of sheets printed (each copy of each round counts).
int cmdRetAddress_Click(MainFormState& s, Platform& platform, PrintDevice& device);

}  // namespace labelmaker
