# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# The newest debian/changelog entry must carry the version and the release date
# the build gives the manual pages and the metainfo.
#   cmake -DCHANGELOG=... -DVERSION=... -DDATE=YYYY-MM-DD -P check_changelog.cmake
file(STRINGS ${CHANGELOG} heading LIMIT_COUNT 1 ENCODING UTF-8)
if(NOT heading MATCHES "^ladovik \\(([^)]+)\\) ")
    message(FATAL_ERROR "not a changelog heading: ${heading}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "debian/changelog is at ${CMAKE_MATCH_1}, the build at ${VERSION}")
endif()
file(STRINGS ${CHANGELOG} trailers REGEX "^ -- " ENCODING UTF-8)
list(GET trailers 0 trailer)
if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "not a changelog trailer: ${trailer}")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
if(month LESS 10)
    set(month 0${month})
endif()
set(date ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})
if(NOT date STREQUAL DATE)
    message(FATAL_ERROR "debian/changelog is dated ${date}, the build ${DATE}")
endif()
