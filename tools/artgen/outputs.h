// The list of files the generator writes into the program folder.
#pragma once

#include <QString>
#include <QStringList>

namespace artgen {

// Every file name, in the order they are written.
QStringList outputNames();

// Writes every file into `folder`; false (with messages) when one fails.
bool writeAllOutputs(const QString& folder);

}  // namespace artgen
