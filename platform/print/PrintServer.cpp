/*
 * Turns the print server check's answer into sentences for the user. The messages about a missing
 * printer ask Trouble first, and say that no such printer exists only when it returns nothing.
 * Asking may wait until the check's deadline unless a recent answer stands.
 */
#include "platform/print/PrintServer.h"

#include "platform/print/PrintServerCheck.h"
#include "platform/print/PrinterChoice.h"

namespace platform::print {

namespace {

// What keeps the queues from being had, or nothing when the server answers.
std::string Trouble()
{
    switch (AwaitPrintServerAnswer()) {
    case PrintServerAnswer::Answers: return {};
    case PrintServerAnswer::CannotBeReached: return "the print server " + PrintServerAddress() + " cannot be reached";
    case PrintServerAnswer::DoesNotAnswer: return "the print server " + PrintServerAddress() + " does not answer";
    }
    // A value that none of the cases names counts as no trouble.
    return {};
}

}  // namespace

// Still names the real server after the check has pointed the CUPS client at a path where none
// listens.
std::string PrintServerAddress() { return ConfiguredPrintServer().Address(); }

// False for a server that cannot be reached, too.
bool PrintServerIsSilent() { return AwaitPrintServerAnswer() == PrintServerAnswer::DoesNotAnswer; }

std::string NoSuchPrinterMessage(const std::string& name)
{
    const std::string trouble = Trouble();
    if (!trouble.empty())
        return trouble + ", so the printer \"" + name + "\" cannot be used";
    return "there is no printer named \"" + name + "\"";
}

std::string NoDefaultPrinterMessage()
{
    const std::string trouble = Trouble();
    if (!trouble.empty())
        return trouble + ", so there is no default printer to print on";
    return "there is no default printer to print on, and no screen to choose one on";
}

std::string QueuesLeftOutMessage()
{
    return "The print server " + PrintServerAddress() +
           " does not answer, so its printers cannot be offered until it does. The PDF-file printer, \"" +
           kPdfPrinterName + "\", can still be used.";
}

}  // namespace platform::print
