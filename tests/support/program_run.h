// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One of Dravelin's programs run as a script runs it: its exit status and what it wrote.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace dravelin {

struct ProgramOutcome {
  int status = -1;  // the exit status, or -1 when the program did not end by itself
  QString out;
  QString err;
};

// Runs `program` with `args` in `environment`, `input` on its standard input, and waits up to a
// minute for it; a program still running then fails the test.
inline ProgramOutcome RunProgram(const QString& program, const QStringList& args,
                                 const QProcessEnvironment& environment,
                                 const QByteArray& input = {}) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, args);
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  ProgramOutcome outcome;
  outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  outcome.out = QString::fromUtf8(process.readAllStandardOutput());
  outcome.err = QString::fromUtf8(process.readAllStandardError());
  return outcome;
}

}  // namespace dravelin
