// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alt-letters for captions the rules write. The view marks one letter of each caption
// with '&' so Qt underlines it and Alt + the letter presses the control (or, in an open
// menu, the letter alone chooses the entry). The rules' own texts stay as they are.

#include <QString>
#include <QStringList>
#include <span>

class QPushButton;

namespace ulvera::qt {

// Every caption with one letter marked, no two alike (case ignored) and none of
// `varatut`. A caption likes the first letters of its words best, then its other
// letters, a-z before the Finnish ä and ö, then g, j, p, q, y (the underline hides in
// their tails), digits last; an earlier caption gives up
// its letter for another of its own when a later one has no other. Only where the
// captions have fewer letters than there are captions does one share its best letter
// (Qt then moves between the two). A '&' of the caption's own is doubled.
QStringList muistikirjaimin(const QStringList& tekstit, const QString& varatut = {});

// The letters that Alt opens the menu bar's menus with; panels leave them to the menus.
QString valikkopalkinKirjaimet();

// The buttons' captions, as the model set them (mallinTeksti), get their letters;
// hidden buttons take none, so a letter is free for a button that is shown. A
// caption already marked the same way is left as it is.
void merkitseMuistikirjaimet(std::span<QPushButton* const> napit, const QString& varatut);

// The caption with the given letter marked: where a word starts with it, else where it
// first stands. A caption without the letter stays unmarked.
QString merkitseKirjain(const QString& teksti, QChar kirjain);

// Letters that stay: button i keeps letter kirjaimet[i] (a blank for none) in the
// caption the model set (mallinTeksti), whatever
// its caption says this month or what else is shown, so a player's Alt+letter
// always presses the same command. Each panel picks its letters from every caption
// its buttons can carry, clear of the menu bar's.
void merkitsePysyvin(std::span<QPushButton* const> napit, QStringView kirjaimet);

}  // namespace ulvera::qt
