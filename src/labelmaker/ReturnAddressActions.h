#pragma once
// The main window's return-address command (button cmdRetAddress and File > Return Address
// Labels): a sheet of 80 labels from the first three typed lines, or the waiting state
// that asks for them.
#include "labelmaker/MainFormState.h"
#include "printing/JobResult.h"

class Platform;
class PrintDevice;

namespace labelmaker {

struct ReturnAddressRun {
  JobResult result = JobResult::Refused;  // Printed once any sheet was printed and nothing failed
  int sheets = 0;                         // each copy of each round counts
};

ReturnAddressRun cmdRetAddress_Click(MainFormState& s, Platform& platform, PrintDevice& device);

}  // namespace labelmaker
