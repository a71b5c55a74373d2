// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every message Dravelin shows, once: the window's boxes, dravelin-calc's warnings and the web
// page's dialogs read the same table.

#include <span>
#include <string_view>

namespace dravelin {

enum class MessageId {
  NotANumber,                 // an entry is not a number
  InvalidValues,              // an entry is not a usable positive figure
  Shortfall,                  // even 2400 K falls short of the required lifetime
  OutOfRange,                 // the results cannot be held or shown
  Help,                       // the help box
  Unsolvable,                 // no assumed emission gives the required real emission
  MalformedRow,               // a batch line that is not three separated values
  RowTooLong,                 // a batch line beyond the longest the batch reads
  NotText,                    // a batch file that holds a NUL byte
  Utf16WithoutByteOrderMark,  // a batch file in UTF-16 that does not say its byte order
  Utf32NotRead,               // a batch file in UTF-32, which is not read
  ThousandsSeparator,         // a dot before three digits where the comma is the decimal point
  NegativeEffectiveLength,    // the cooled ends are longer than the filament: not usable
  PageFailed,                 // the web page's calculation stopped on an internal fault
  ClosestMatch,               // the matched emission is more than 1% off; "%1": the percentage
  SheetNotSaved,              // the design sheet could not be written
  SheetNotPrinted,            // the design sheet could not be sent to the print dialog
  LanguageNotKept,            // the choice of language could not be kept for the next start
  ServiceTooCold,             // the filament would run below the coolest temperature in service
  ServiceTooHot,              // the filament would run above the hottest temperature in service
  NoFilament,                 // a wire or a heating voltage or current that makes no filament
  WireTooThin,                // no allowed temperature lasts on the wire; "%1": its lifetime [h]
  ServiceCooledEndsTakeAll,   // at this current the cooled ends would take the whole filament
  ServiceRowUnusable,         // a point in service whose effective length is negative
  FinerThanDrawn,             // advisory: d below the finest tungsten wire drawn
  CooledEndsOverHalf,         // advisory: the cooled ends take over half of Lk
  LongerThanMetre,            // advisory: Lk over 100 cm
  UnclosedQuote,              // a batch row's quoted field left open; "%1": the line it opened on
  // The heat balance's settings and designs (BalanceRefusal), and its filament in service.
  BalanceSupportTooCold,          // the supports below 300 K, or no number
  BalanceSupportNotBelowHottest,  // the supports not cooler than the hottest point
  BalanceSpansOutOfRange,         // spans not a whole number from 1 to 1000
  BalanceStrandsOutOfRange,       // strands not a whole number from 1 to 1000
  BalanceHottestOutOfRange,       // the hottest point asked for outside the material's span
  BalanceNoFilament,              // an entry or the wire's diameter no positive finite number
  BalanceCooledEndsTakeAll,       // no d and L meet U and Ie: the cooled ends take every span
  ServiceBelowBalance,            // in service, the hottest point below the balance's span
  ServiceAboveBalance,            // in service, the hottest point above the balance's span
  ThoriatedLifetimeNotComputed,   // why a thoriated filament shows no lifetime
  BalanceWireTooThin,  // on the balance, no temperature lasts on the wire; "%1": its lifetime [h]
  BalanceSettingsNotKept,  // the balance's settings could not be kept for the next start
};

struct Message {
  MessageId id;
  std::string_view title;  // UTF-8
  // UTF-8. Where it holds "%1", the front end puts a figure or the system's reason there.
  std::string_view text;
  // UTF-8: what to do about it, for the front ends that mark what the text is about (the
  // window's and the page's results) and describe the mark with the text and this. Empty for
  // most; the text alone stays what the sheet and dravelin-calc write.
  std::string_view advice = {};
};

const Message& MessageFor(MessageId id);

// The whole table, in MessageId order.
std::span<const Message> AllMessages();

}  // namespace dravelin
