#pragma once
// Puts the jig tools' dialogs behind the front assembly's hooks and the coordinate-systems
// dialog behind its Edit menu item; the program calls it once at start-up.
void InstallJigToolForms();
