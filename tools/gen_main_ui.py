#!/usr/bin/env python3
"""Writes src/ui/frmLMaker.ui. The main window has many controls and menus; keeping their
names, captions and tips in one table here is easier to review than hand-edited XML."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uiforms import item, layout, menubar, prop, widget  # noqa: E402

def button(name, text, tip=None):
    # Enter on a focused button presses it, as in the contact windows.
    return widget("QPushButton", name, text, tip, prop("autoDefault", "bool", "true"))

def group(name, title, buttons):
    items = [item(widget("QRadioButton", n, t)) for n, t in buttons]
    return widget("QGroupBox", name, extra=prop("title", "string", title) +
                  layout("QVBoxLayout", name + "Layout", items))

lines = []
for i in range(1, 6):
    tname = "txtLMline3" if i == 3 else f"txtLMLine{i}"
    lines.append(item(widget("QLabel", f"lblLMLine{i}", f"Line #{i}:"), i - 1, 0))
    lines.append(item(widget("QLineEdit", tname), i - 1, 1))
lines_box = layout("QGridLayout", "linesLayout", lines)

options = layout("QHBoxLayout", "optionsLayout", [
    item(group("frLMMediaType", "Medium", [("optLMLabel", "Label stock"), ("optLMEnvelope", "Envelope")])),
    item(group("frPortLand", "Orientation", [("optPortrait", "Portrait"), ("optLandscape", "Landscape")])),
    item(group("frLMJust", "Alignment", [("optLMLeftjust", "Left-Justified"), ("optLMCenter", "Centered")])),
])

# The on-screen barcode of Line #2 shares the row of the medium's details: in barcode mode
# the envelope controls are normally hidden and the label position is short.
barcode = widget("QLabel", "lblBarcode", "Code 128", extra=prop("minimumHeight", "number", "48") +
                 prop("alignment", "set", "Qt::AlignCenter"))

envelope = layout("QHBoxLayout", "envelopeLayout", [
    item(widget("QComboBox", "cboLMEnvelope", extra=prop("placeholderText", "string", "Select Envelope Size") +
                prop("sizeAdjustPolicy", "enum", "QComboBox::AdjustToContents"))),
    item(widget("QCheckBox", "chkBold", "Bold", "If checked, will print envelope in bold")),
    # The position caption comes first once the envelope controls are hidden; the size
    # caption (hidden after Envelope is clicked) must not push it right.
    item(widget("QLabel", "lblLMPosition", "")),
    item(widget("QLabel", "lblLMEnvSize", "")),
    item('<spacer name="envSpacer"><property name="orientation"><enum>Qt::Horizontal</enum></property></spacer>'),
    item(barcode),
])

margins = layout("QHBoxLayout", "marginsLayout", [
    item(widget("QLabel", "lblLMLeftpad", "No. of indents (Left margin)  --->")),
    item(widget("QLineEdit", "txtLMLeftPad", extra=prop("maximumWidth", "number", "60"))),
    item(widget("QLabel", "lblLMToppad", "No. of pad rows (Top margin):")),
    item(widget("QLineEdit", "txtLMToppad", extra=prop("maximumWidth", "number", "60"))),
    item('<spacer name="marginSpacer"><property name="orientation"><enum>Qt::Horizontal</enum></property></spacer>'),
])

print_buttons = layout("QHBoxLayout", "printButtons", [
    item(button("cmdLMStart", "Print")),
    item(button("cmdRetAddress", "Print", "Prints 80 return address labels on one sheet (Avery 5167)")),
    item(button("cmdLMClear", "Clear Form")),
    item(button("cmdBarcode", "Barcode Labels",
                "Prints barcodes on standard 1 inch x 2 5/8 inch labels (30 labels/sheet)")),
    item(button("cmdLMExit", "Exit")),
])

contact_buttons = layout("QHBoxLayout", "contactButtons", [
    item(button("cmdAddContact", "Add Contact", "Add a new contact to file")),
    item(button("cmdFindContact", "Find Contact", "Retrieve a contact from file")),
    item(button("cmdPeopleFind", "People Finder")),
    item(button("cmdZipFinder", "Zip Code Finder", "Look up Zip Code")),
])

hidden = layout("QHBoxLayout", "hiddenLayout", [
    item(widget("QLineEdit", "txtFileNam", extra=prop("visible", "bool", "false"))),
    item(widget("QLineEdit", "txtFileTitle", extra=prop("visible", "bool", "false"))),
])

header = widget("QLabel", "lblLMHeader", "Zentrova")
instruct = widget("QLabel", "lblLMInstruct", "", extra=prop("wordWrap", "bool", "true"))

central = widget("QWidget", "centralwidget", extra=prop("minimumWidth", "number", "620") +layout("QVBoxLayout", "mainLayout", [
    item(header), item(instruct), item(lines_box), item(options), item(envelope), item(margins),
    item(print_buttons), item(contact_buttons), item(hidden),
    # Room left over goes below the buttons, so no row moves when another shows or hides.
    item('<spacer name="bottomSpacer"><property name="orientation"><enum>Qt::Vertical</enum></property>'
         '<property name="sizeHint" stdset="0"><size><width>0</width><height>0</height></size></property></spacer>')]))

menus = [
    ("mnuFile", "&File", [("mnuFileNew", "New", ""), ("mnuFileOpen", "Open", "Ctrl+O"), ("mnuFileClose", "Close", ""), None,
                          ("mnuFileBdayOn", "Enable Birthday Reminders", ""), ("mnuFileBdayOff", "Disable Birthday Reminders", ""), None,
                          ("mnuRetAddress", "Return Address Labels", ""), ("mnuStates", "State Abbreviations", ""),
                          ("mnuBarcode", "Barcode Labels", ""), None,
                          ("mnuFilePrintPreview", "Print Preview", ""), ("mnuFilePrint", "Print", "Ctrl+P"), None,
                          ("mnuFileExit", "Exit", "")]),
    ("mnuLMEdit", "&Edit", [("mnuLMEditCut", "Cut", "Ctrl+X"), ("mnuLMEditCopy", "Copy", "Ctrl+C"), ("mnuLMEditPaste", "Paste", "Ctrl+V")]),
    ("mnuContacts", "&Contacts", [("mnuAdd", "Add Contact", ""), ("mnuEdit", "Edit Contact", ""), ("mnuFind", "Find Contact", ""),
                                  ("mnuDelete", "Delete Contact", ""), None, ("mnuSrchContacts", "Search Contacts", ""), None,
                                  ("mnuImport", "Import Contacts", ""), ("mnuExport", "Export Contacts", "")]),
    ("mnuView", "&View", [("mnuViewOne", "One Contact", ""), ("mnuViewAll", "All Contacts", "")]),
    ("mnuHelp", "&Help", [("mnuManual", "User Manual", ""), ("mnuAbout", "About Zentrova", "")]),
]
menubar, actions = menubar(menus)

tabstops = "".join(f"<tabstop>{n}</tabstop>" for n in
                   ["txtLMLine1", "txtLMLine2", "txtLMline3", "txtLMLine4", "txtLMLine5",
                    "optLMLabel", "optLMEnvelope", "optPortrait", "optLandscape", "optLMLeftjust", "optLMCenter",
                    "cboLMEnvelope", "chkBold", "txtLMLeftPad", "txtLMToppad", "cmdLMStart", "cmdRetAddress",
                    "cmdLMClear", "cmdBarcode", "cmdLMExit", "cmdAddContact", "cmdFindContact", "cmdPeopleFind",
                    "cmdZipFinder"])

ui = f'''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
<class>frmLMaker</class>
<widget class="QMainWindow" name="frmLMaker">{prop("windowTitle", "string", "Zentrova")}
{central}
{menubar}
<widget class="QStatusBar" name="statusbar"/>
{actions}
</widget>
<tabstops>{tabstops}</tabstops>
<resources/>
<connections/>
</ui>
'''
out = os.path.join(os.path.dirname(__file__), "..", "src", "ui", "frmLMaker.ui")
with open(out, "w") as f:
    f.write(ui)
