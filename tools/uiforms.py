"""Small writers of Qt Designer XML shared by the form generators in this folder."""
from xml.sax.saxutils import escape

def prop(name, kind, value):
    return f'<property name="{name}"><{kind}>{escape(value)}</{kind}></property>'

def widget(cls, name, text=None, tip=None, extra=""):
    p = ""
    if text is not None:
        p += prop("text", "string", text)
    if tip:
        p += prop("toolTip", "string", tip)
    return f'<widget class="{cls}" name="{name}">{p}{extra}</widget>'

def item(w, row=None, col=None, rowspan=None, colspan=None):
    attrs = ""
    if row is not None:
        attrs = f' row="{row}" column="{col}"'
        if colspan:
            attrs += f' rowspan="{rowspan or 1}" colspan="{colspan}"'
    return f"<item{attrs}>{w}</item>"

def layout(cls, name, items, extra=""):
    return f'<layout class="{cls}" name="{name}">{extra}{"".join(items)}</layout>'

def menubar(menus):
    """menus: [(name, title, [(action, text, shortcut) or None for a separator])].
    Returns the menu bar XML and the actions it refers to."""
    bar = '<widget class="QMenuBar" name="menubar">'
    actions = ""
    for name, title, entries in menus:
        bar += f'<widget class="QMenu" name="{name}">{prop("title", "string", title)}'
        for e in entries:
            if e is None:
                bar += '<addaction name="separator"/>'
                continue
            an, text, shortcut = e
            bar += f'<addaction name="{an}"/>'
            actions += f'<action name="{an}">{prop("text", "string", text)}'
            if shortcut:
                actions += prop("shortcut", "string", shortcut)
            actions += "</action>"
        bar += "</widget>"
    for name, _, _ in menus:
        bar += f'<addaction name="{name}"/>'
    return bar + "</widget>", actions
