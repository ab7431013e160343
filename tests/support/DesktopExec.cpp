/*
 * Turns an Exec value into an argument list in three passes, each working on the result of the one
 * before: Unescape decodes the string escapes, SplitExec cuts the text into arguments by the
 * quoting rules, and Expand fills in the field codes of each argument. A failure in any pass gives
 * an empty list, which is also what a blank value gives, so callers cannot tell the two apart.
 */
#include "DesktopExec.h"

namespace {

// Appends the decoded text to out and returns false when the value ends in a lone backslash. An
// escaped space becomes a real one before the splitting, so outside quotes it separates arguments.
bool Unescape(const QString& value, QString* out) {
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            *out += value[i];
            continue;
        }
        if (++i == value.size()) return false;
        switch (value[i].unicode()) {
        case 's':
            *out += ' ';
            break;
        case 'n':
            *out += '\n';
            break;
        case 't':
            *out += '\t';
            break;
        case 'r':
            *out += '\r';
            break;
        // Backslashes are halved here and again inside quotes: four in the value become two after
        // this pass and one in the argument.
        case '\\':
            *out += '\\';
            break;
        default:
            *out += '\\';
            *out += value[i]; // left for the argument quoting
        }
    }
    return true;
}

// Knows only %% and %f; another code, or a percent sign at the end, fails. The file name is
// appended as it is, so a percent sign within it is not expanded.
bool Expand(const QString& arg, const QString& file, QString* out) {
    for (qsizetype i = 0; i < arg.size(); ++i) {
        if (arg[i] != '%') {
            *out += arg[i];
            continue;
        }
        if (++i == arg.size()) return false;
        if (arg[i] == '%')
            *out += '%';
        else if (arg[i] == 'f')
            *out += file;
        else
            return false;
    }
    return true;
}

} // namespace

QStringList SplitExec(const QString& value, const QString& file) {
    QString text;
    if (!Unescape(value, &text)) return {};
    QStringList args;
    QString arg;
    bool inArg = false, quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\') {
                if (++i == text.size()) return {};
                const QChar next = text[i];
                if (next != '"' && next != '`' && next != '$' && next != '\\') return {};
                arg += next;
            } else {
                arg += c;
            }
        } else if (c == ' ' || c == '\t') {
            if (inArg) args.append(arg);
            arg.clear();
            inArg = false;
        } else if (c == '"') {
            // Opening a quote already counts as an argument, so "" yields an empty one. Closing it
            // does not end the argument: a"b c"d becomes ab cd.
            quoted = inArg = true;
        } else {
            // Outside quotes these would need quoting; a value that leaves them bare is malformed.
            if (QStringLiteral("\"`$\\'<>~|&;*?#()").contains(c)) return {};
            arg += c;
            inArg = true;
        }
    }
    if (quoted) return {};
    if (inArg) args.append(arg);
    QStringList expanded;
    for (const QString& a : args) {
        QString e;
        // Expanding after the split keeps a file name with spaces in one argument.
        if (!Expand(a, file, &e)) return {};
        expanded.append(e);
    }
    return expanded;
}
