# SPDX-License-Identifier: GPL-3.0-or-later
# Precompiled headers: the Qt, standard library and test framework headers most files include are parsed
# once per target instead of once per file, which more than halves a fresh build.
option(LESARIUM_PCH "Precompile the common Qt, standard and test headers" ON)

# The plain logic gets no QObject header: its keyword macros (emit, signals) would clash with plain names.
set(LESARIUM_PCH_CORE <algorithm> <filesystem> <functional> <memory> <optional> <string> <vector>
    <QString> <QStringList> <QUrl>)
set(LESARIUM_PCH_WIDGETS ${LESARIUM_PCH_CORE} <QDir> <QFile> <QObject> <QTimer> <QAction> <QApplication> <QLabel> <QLineEdit> <QListWidget>
    <QPushButton> <QStatusBar> <QToolButton> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(LESARIUM_PCH_ENGINE ${LESARIUM_PCH_WIDGETS} <QWebEnginePage> <QWebEngineProfile> <QWebEngineView>)
set(LESARIUM_PCH_TESTS <gtest/gtest.h> <QTemporaryDir> <fstream>)

# lesarium_precompile(TARGET CORE|WIDGETS|ENGINE [HEADER...]): the header set of the layer the target
# belongs to (so no file sees a header its layer must not use), plus the target's own extra headers.
function(lesarium_precompile target layer)
    if(LESARIUM_PCH)
        target_precompile_headers(${target} PRIVATE ${LESARIUM_PCH_${layer}} ${ARGN})
    endif()
endfunction()
