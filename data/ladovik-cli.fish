# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда «Ладовик»
# fish completion for ladovik-cli: one line for each option, as --help lists
# them. The chord line is not completed, nor is anything after "--".

function __ladovik_cli_options_open
    not contains -- -- (commandline -opc)
end

complete -c ladovik-cli -f
complete -c ladovik-cli -n __ladovik_cli_options_open -l save -d 'сохранить результат в Resul.txt'
complete -c ladovik-cli -n __ladovik_cli_options_open -l key -x -a 'A B H C C# D D# E F F# G G#' -d 'только аккорды тональности НОТА'
complete -c ladovik-cli -n __ladovik_cli_options_open -l capo -d 'где поставить каподастр; --capo=ЛАД: только этот лад'
# The fret only after "=": a word of its own is the chords.
complete -c ladovik-cli -n '__ladovik_cli_options_open; and string match -q -- "--capo=*" (commandline -ct)' \
    -a '--capo=0 --capo=1 --capo=2 --capo=3 --capo=4 --capo=5 --capo=6 --capo=7 --capo=8 --capo=9 --capo=10 --capo=11' \
    -d 'лад каподастра'
complete -c ladovik-cli -n __ladovik_cli_options_open -l each-line -d 'транспонировать каждую строку ввода'
complete -c ladovik-cli -n __ladovik_cli_options_open -l fix -d 'сначала исправить запись аккордов'
complete -c ladovik-cli -n __ladovik_cli_options_open -l song -d 'транспонировать песню из файла или ввода'
complete -c ladovik-cli -n __ladovik_cli_options_open -l shift -x -d 'сдвиг на N полутонов, от -11 до 11'
complete -c ladovik-cli -n __ladovik_cli_options_open -l to -x -d 'в тональность ТОН'
complete -c ladovik-cli -n __ladovik_cli_options_open -l from -x -d 'тональность песни вместо найденной'
complete -c ladovik-cli -n __ladovik_cli_options_open -l notation -x -a 'auto german english' -d 'запись аккордов'
complete -c ladovik-cli -n __ladovik_cli_options_open -l spell -x -a 'sharp flat auto' -d 'диезы, бемоли или как в тональности'
complete -c ladovik-cli -n __ladovik_cli_options_open -l chords -d 'с --song: аппликатуры аккордов песни'
complete -c ladovik-cli -n __ladovik_cli_options_open -l diagram -d 'нарисовать аппликатуру аккордов'
complete -c ladovik-cli -n __ladovik_cli_options_open -l frets -d 'аппликатура строкой табулатуры'
complete -c ladovik-cli -n __ladovik_cli_options_open -l all -d 'все аппликатуры, не только лучшая'
complete -c ladovik-cli -n __ladovik_cli_options_open -l instrument -x -a 'guitar dropd guitar7 ukulele' -d 'инструмент'
complete -c ladovik-cli -n __ladovik_cli_options_open -l left -d 'диаграммы для левши'
complete -c ladovik-cli -n __ladovik_cli_options_open -l play -d 'сыграть аккорды на звуковом устройстве'
complete -c ladovik-cli -n __ladovik_cli_options_open -l wav -r -F -d 'записать аккорды в файл WAV'
complete -c ladovik-cli -n __ladovik_cli_options_open -l tempo -x -d 'темп, ударов в минуту (20-300)'
complete -c ladovik-cli -n __ladovik_cli_options_open -l timbre -x -a 'nylon steel' -d 'струны: нейлоновые или металлические'
complete -c ladovik-cli -n __ladovik_cli_options_open -l timing -x -a 'bar line' -d 'аккорд на такт или как в строке'
complete -c ladovik-cli -n __ladovik_cli_options_open -l help -d 'показать справку'
complete -c ladovik-cli -n __ladovik_cli_options_open -l version -d 'показать версию и лицензию'
