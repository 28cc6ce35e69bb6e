#!/usr/bin/env python3
"""Writes src/ui/frmNewContact.ui and src/ui/frmEdDelViewContact.ui. Both windows carry the
same sixteen contact fields; one table here keeps their names, labels and hints alike."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from uiforms import item, layout, menubar, prop, widget  # noqa: E402

SPACER = '<spacer name="{}"><property name="orientation"><enum>Qt::Horizontal</enum></property></spacer>'

CATEGORY_HINT = ("Enter one or more categories, separated by a semicolon, to include this contact in "
                 "subset(s).  Example: Christmas;Golf;Customers")

# name, label (object name of the caption label), caption, hint
FIELDS = [
    ("txtACFName", "lblACFName", "First Name:", None),
    ("txtACMiddleInit", "lblACMiddleInit", "Middle Initial:", None),
    ("txtACLName", "lblACLName", "Last Name:", None),
    ("txtACFStreet", "lblACFStreet", "Street Address:", "For help in finding address, click 'People Finder'"),
    ("txtACSStreet", "lblACSStreet", "Additional Street Info/Apt:", None),
    ("txtACCity", "lblACCity", "City:", None),
    ("txtACState", "lblACState", "State:", None),
    ("txtACZip", "lblACZip", "Zip Code:", "For help in finding Zip Code, click 'Zip Code Finder'"),
    ("txtACCountry", "lblACCountry", "Country:", None),
    ("txtACHPhone", "lblACHPhone", "Home Phone:", None),
    ("txtACCPhone", "lblACCPhone", "Cell Phone:", None),
    ("txtACWPhone", "lblACWPhone", "Work Phone:", None),
    ("txtACEmail", "lblACEmail", "Email Address:", None),
    ("txtACBirthdate", "lblACBirthdate", "Birthdate (MM/DD/YYYY):", None),
    ("txtACCategory", "lblACCategory", "Category:", CATEGORY_HINT),
    ("txtACNotes", "lblACNotes", "Notes:", None),
]

# The one- and two-letter fields are drawn short, so their size tells what they take.
NARROW = {"txtACMiddleInit": "48", "txtACState": "48"}

def button(name, text, tip=None, extra=""):
    # Enter on a focused button presses it, so a user who walks the fields with Enter can
    # press it there too.
    return widget("QPushButton", name, text, tip, prop("autoDefault", "bool", "true") + extra)

def fields_grid(notes_hint, state_tip):
    items = []
    for row, (name, label, caption, hint) in enumerate(FIELDS):
        if name == "txtACNotes":
            hint = notes_hint
        items.append(item(widget("QLabel", label, caption), row, 0))
        extra = prop("maximumWidth", "number", NARROW[name]) if name in NARROW else ""
        edit = widget("QLineEdit", name, tip=hint, extra=extra)
        if name == "txtACState":
            abbreviations = button("cmdStateAbb", "?", state_tip, prop("maximumWidth", "number", "32"))
            edit = layout("QHBoxLayout", "stateLayout",
                          [item(edit), item(abbreviations), item(SPACER.format("stateSpacer"))])
        elif name in NARROW:
            edit = layout("QHBoxLayout", name[3:] + "Layout", [item(edit), item(SPACER.format(name[3:] + "Spacer"))])
        items.append(item(edit, row, 1))
    return layout("QGridLayout", "fieldsLayout", items)

def edit_menu(prefix):
    return [(f"{prefix}Cut", "Cut", "Ctrl+X"), (f"{prefix}Copy", "Copy", "Ctrl+C"), (f"{prefix}Paste", "Paste", "Ctrl+V")]

def form(cls, title, top_items, buttons, menus, tabstops):
    bar, actions = menubar(menus)
    central = widget("QWidget", "centralwidget", extra=prop("minimumWidth", "number", "720") + layout("QVBoxLayout", "mainLayout", top_items + [
        item(layout("QHBoxLayout", "buttonsLayout", [item(b) for b in buttons]))]))
    stops = "".join(f"<tabstop>{n}</tabstop>" for n in tabstops)
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
<class>{cls}</class>
<widget class="QMainWindow" name="{cls}">{prop("windowTitle", "string", title)}
{central}
{bar}
{actions}
</widget>
<tabstops>{stops}</tabstops>
<resources/>
<connections/>
</ui>
'''

field_names = [f[0] for f in FIELDS]
state_tip = "Look up State abbreviations"

new_contact = form(
    "frmNewContact", "Add Contact",
    [item(fields_grid("Notes are limited to 80 characters.", state_tip))],
    [button("cmdSave", "Save", "Saves contact to file"),
     button("cmdCancel", "Close", "Return to main screen"),
     button("cmdPeopleFind", "People Finder"),
     button("cmdZipFinder", "Zip Code Finder")],
    [("mnuNewEdit", "Edit", edit_menu("mnuNewEdit")),
     ("mnuNewHelp", "Help", [("mnuNewManual", "User Manual", ""), ("mnuNewAbout", "About Zentrova", "")])],
    field_names + ["cmdSave", "cmdCancel", "cmdPeopleFind", "cmdZipFinder", "cmdStateAbb"])

def arrow(name, text, tip):
    return button(name, text, tip, prop("maximumWidth", "number", "44"))

find_row = layout("QHBoxLayout", "findLayout", [
    item(widget("QComboBox", "cboFindContact", extra=prop("placeholderText", "string", "Select Contact") +
                prop("minimumWidth", "number", "260"))),
    item(arrow("cmdFirst", "|<", "Jump to first contact in file")),
    item(arrow("cmdPrevious", "<", "Previous contact")),
    item(arrow("cmdNext", ">", "Next contact")),
    item(arrow("cmdLast", ">|", "Jump to last contact in file")),
    item(SPACER.format("findSpacer")),
])

contact_info = form(
    "frmEdDelViewContact", "Contact Information",
    [item(find_row), item(fields_grid("Notes are limited to 80 characters", state_tip))],
    [button("cmdSave", "Save changes"),
     button("cmdDelete", "Delete contact"),
     button("cmdPrintLabel", "Print Label"),
     button("cmdCancel", "Close", "Return to main screen"),
     button("cmdPeopleFind", "People Finder"),
     button("cmdZipFinder", "Zip Code Finder", "Look up Zip Code")],
    [("mnuEDVFile", "File", [("mnuEDVPrintPreview", "Print Preview", ""), ("mnuEDVPrint", "Print", "Ctrl+P")]),
     ("mnuEDVEdit", "Edit", edit_menu("mnuEDVEdit")),
     ("mnuEDVHelp", "Help", [("mnuEDVManual", "User Manual", ""), ("mnuEDVAbout", "About Zentrova", "")])],
    ["cboFindContact", "cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"] + field_names +
    ["cmdSave", "cmdDelete", "cmdPrintLabel", "cmdCancel", "cmdPeopleFind", "cmdZipFinder", "cmdStateAbb"])

here = os.path.join(os.path.dirname(__file__), "..", "src", "ui")
for name, text in (("frmNewContact.ui", new_contact), ("frmEdDelViewContact.ui", contact_info)):
    with open(os.path.join(here, name), "w") as f:
        f.write(text)
