// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every secondary window is opened with: the services, the shared session, the narrow
// link back to the main window, and the main window as its parent.
class ContactSession;
class MainWindowLink;
class Platform;
class QWidget;

struct WindowContext {
  Platform& platform;
  ContactSession& session;
  MainWindowLink& main;
  QWidget* parent;
};
