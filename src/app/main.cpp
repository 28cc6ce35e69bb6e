#include "app/CommandLine.h"

int main(int argc, char** argv) { return runZentrova(argc, argv); }
