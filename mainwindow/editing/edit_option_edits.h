#pragma once
// The option lines below the edit panel's rows: a change of one of their three combos
// sets an attachment code, the sketch or the drive of the current file by the edit
// number; a click of one of their check boxes sets whether a part is present. A combo's
// code is the first character of its text; an attachment the file's validator refuses
// (it says why, once) and a text that names no code change nothing. Each handler acts
// only while the panel's handlers are live and ends with the refresh after an edit.

#include <string>

#include "mainwindow/state/main_window_hooks.h"

void EditComboBox1Change(const std::string& text, tMainWindowHooks& hooks);
void EditComboBox2Change(const std::string& text, tMainWindowHooks& hooks);
void EditComboBox3Change(const std::string& text, tMainWindowHooks& hooks);

void EditCheckBox1Click(bool checked, tMainWindowHooks& hooks);
void EditCheckBox2Click(bool checked, tMainWindowHooks& hooks);
void EditCheckBox3Click(bool checked, tMainWindowHooks& hooks);
