/*
 * Formats dates and times and handles text by the rules of one QLocale, taking and returning UTF-8
 * and working on QString in between.
 */
#include "platform/services/qt_locale.h"

#include <QDateTime>
#include <QLocale>
#include <QTextBoundaryFinder>

namespace platform {
namespace {

QString unicode(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QTime timeOf(engine::DateTime moment) {
    return {moment.hour(), moment.minute(), moment.second()};
}

} // namespace

QtLocale::QtLocale(const std::string& name)
    : locale_(std::make_unique<QLocale>(name.empty() ? QLocale::system() : QLocale(unicode(name)))) {}

QtLocale::~QtLocale() = default;

std::string QtLocale::decimalSeparator() const {
    return locale_->decimalPoint().toStdString();
}

std::string QtLocale::dateTimeText(engine::DateTime moment) const {
    QString datePattern = locale_->dateFormat(QLocale::ShortFormat);
    // The short pattern may have a two-digit year, so "dd/MM/yy" becomes "dd/MM/yyyy". Without the
    // check, "yyyy" would be doubled to eight letters.
    if (!datePattern.contains("yyyy"))
        datePattern.replace("yy", "yyyy");
    QString timePattern = locale_->timeFormat(QLocale::ShortFormat);
    // Seconds are added after the minutes, with the pattern's own separator: "HH:mm" becomes
    // "HH:mm:ss" and "HH.mm" becomes "HH.mm.ss".
    if (!timePattern.contains("ss"))
        timePattern.replace(":mm", ":mm:ss").replace(".mm", ".mm.ss");

    const QString date = locale_->toString(QDate(moment.year(), moment.month(), moment.day()), datePattern);
    return (date + ' ' + locale_->toString(timeOf(moment), timePattern)).toStdString();
}

std::string QtLocale::timeText(engine::DateTime moment) const {
    return locale_->toString(timeOf(moment), locale_->timeFormat(QLocale::ShortFormat).remove(":ss")).toStdString();
}

std::string QtLocale::upper(std::string_view text) const {
    return locale_->toUpper(unicode(text)).toStdString();
}

std::string QtLocale::lower(std::string_view text) const {
    return locale_->toLower(unicode(text)).toStdString();
}

std::string QtLocale::trim(std::string_view text) const {
    return unicode(text).trimmed().toStdString();
}

int QtLocale::length(std::string_view text) const {
    // Counts what a reader sees as one character, so an "e" followed by a combining accent is 1,
    // though it is two code points and three bytes.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, unicode(text));
    int count = 0;
    while (characters.toNextBoundary() > 0)
        ++count;
    return count;
}

} // namespace platform
