#pragma once
// Every secondary window ends the same way: the main window shows again with the cursor
// in its first typed line.
class frmLMaker;

void returnToMainWindow(frmLMaker& main);
