Un émetteur de radio « grandes ondes » émet une onde
hertzienne de fréquence f = 162 kHz.

Célérité des ondes hertziennes dans l'air :
c = 3,00.10^8 m/s.

Quelle est la longueur d'onde lambda de cette onde ?



Un signal modulé en amplitude par une tension
sinusoïdale est observé à l'oscilloscope (figure).
Sensibilité verticale : 1,0 V par division.

Umax et Umin sont les valeurs maximale et minimale de
l'amplitude (enveloppe) du signal modulé.

Quel est le taux de modulation m ?


Une tension modulée en amplitude s'écrit :
u(t) = k.[U0 + Um.cos(2.pi.f.t)].Up.cos(2.pi.F.t)
avec U0 = 2,0 V (tension de décalage).

Pour quelle amplitude Um du signal modulant
n'y a-t-il pas de surmodulation ?




Une porteuse est modulée en amplitude par un signal
sinusoïdal. Le spectre de la tension modulée
(figure ci-contre) comporte trois raies, à 196 kHz,
200 kHz et 204 kHz.

Quelle est la fréquence f du signal modulant ?




Le détecteur d'enveloppe ci-contre (diode, R et C)
démodule une porteuse de fréquence F = 500 kHz
modulée par un son de fréquence au plus égale à 1,0 kHz.

Pour que uC suive l'enveloppe, la constante de temps
RC doit être grande devant la période de la porteuse
et petite devant celle du son. On a R = 10 kilohms.

Quelle capacité C faut-il choisir ?

Le circuit d'accord d'un récepteur « petites ondes »
associe en parallèle une bobine d'inductance
L = 0,20 mH et un condensateur de capacité réglable C.

Quelle valeur faut-il donner à C pour recevoir
un émetteur de fréquence 1,0 MHz ?




L'antenne d'un récepteur radio capte en même temps
les ondes de nombreux émetteurs, de fréquences
différentes.

Le circuit LC parallèle placé juste après l'antenne,
à condensateur variable, sert à :




En radio FM (bande de 87,5 MHz à 108 MHz), on
utilise la modulation de fréquence.

Quelle caractéristique de la porteuse varie au rythme
du signal à transmettre ?





Un satellite géostationnaire se trouve à 36 000 km
à la verticale d'une station d'émission.

Célérité des ondes hertziennes : c = 3,00.10^8 m/s.

Quelle durée met le signal pour aller de la station
jusqu'au satellite (aller simple) ?



On voudrait émettre directement un son de fréquence
1,0 kHz sous forme d'onde hertzienne, sans porteuse.
Une antenne efficace mesure environ lambda/2.
Donnée : c = 3,00.10^8 m/s.

Quelle longueur devrait avoir l'antenne ?
(D'où l'intérêt d'une porteuse de haute fréquence.)




185 m
5,4.10^-4 m
1,85 km
1 850 km






0,50
0,67
0,33
2,0






Um = 3,0 V
Um = 2,5 V
Um = 4,0 V
Um = 1,5 V






8,0 kHz
4,0 kHz
196 kHz
200 kHz






10 pF
1,0 µF
10 µF
10 nF






0,13 mF
0,80 nF
0,13 nF
13 nF






sélectionner un émetteur
démoduler le signal reçu
amplifier le son
redresser le signal






son amplitude
sa fréquence
sa célérité
sa polarisation






1,2.10^-4 s
0,24 s
0,12 s
120 s






150 km
75 km
150 m
1,7.10^-6 m





